#pragma once

#include <QString>

// The warnings of the record, stream and snapshot actions: one-button message dialogs without
// parent, run modally, shown only while no other message dialog is modal.
namespace OutputMessages {

enum class Warning { SavePathNotFound, DiskFull, NetworkBroken };

// A label key of the capture page, translated, or its English text when no translation has it.
QString text(const char* key, const char* english);
// Whether the active modal widget is one of the application's message dialogs (logged).
bool messageDialogIsModal();
// Shows the warning and returns when the user closed it.
void show(Warning warning);

} // namespace OutputMessages
