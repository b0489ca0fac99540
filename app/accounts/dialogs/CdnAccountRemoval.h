#pragma once

// The account side of removing the capture page's selected account: its platform client signs
// out or forgets it, the store deletes it and selects account 0. The page then removes the
// combo's entry and re-applies its state.
namespace CdnAccountRemoval {

// False when the platform did not confirm the sign-out (a Facebook revoke that failed): the
// account is removed all the same, and the platform may keep the sign-in.
bool removeSelectedAccount();

} // namespace CdnAccountRemoval
