#pragma once
// The picture beside a message, as the commands choose it and the message box draws it.

enum class MessageIcon { Information = 1, Question = 2, Warning = 3, Error = 4 };
