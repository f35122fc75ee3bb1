#pragma once
// Reading a number from an edit field of a dialog, with the refusal message that names
// the field when the text is not a number.
#include <string>

#include "dialogs/DialogModel.h"

namespace geoskop {

// True and `value` set when the edit holds a number (an empty edit is 0); otherwise false
// and `error` tells the user which field is wrong and why. `fieldName` is the label the
// user sees beside the edit.
bool ReadNumberField(const EditControl& edit, const std::string& fieldName, double& value, std::string& error);

}  // namespace geoskop
