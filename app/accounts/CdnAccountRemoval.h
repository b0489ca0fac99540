#pragma once

// The account side of removing the capture page's selected account: its platform client signs
// out or forgets it, the store deletes it and selects account 0. The page then removes the
// combo's entry and re-applies its state.
namespace CdnAccountRemoval {

void removeSelectedAccount();

} // namespace CdnAccountRemoval
