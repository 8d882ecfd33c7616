// The button sets of a message dialog.
#pragma once

enum class MessageBoxButtons {
    OK = 0,
    OKCancel = 1,
    YesNo = 2,
    YesNoCancel = 3,
    RetryCancel = 4,
    AbortRetryIgnore = 5
};
