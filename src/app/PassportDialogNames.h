#pragma once
// The object names of the passport dialog and its controls.
// The window sets them, and tests find the window and its controls by
// them; nothing else spells them.

namespace PassportDialogNames {

inline constexpr const char* kWindow = "TDataNew";
inline constexpr const char* kDesignCode = "ComboNormBox1";
inline constexpr const char* kDirectory = "DirectoryEdit1";
inline constexpr const char* kDirectoryButton = "DirectoryButton";
inline constexpr const char* kDirectoryPicker = "DirectoryPicker"; // the folder dialog
inline constexpr const char* kFileName = "EditFile1";              // report file name
inline constexpr const char* kProjectCode = "Kod";                 // Шифр
inline constexpr const char* kAuthor = "Name";                     // Имя, фамилия
inline constexpr const char* kOrganisation = "Inform";             // Организация
inline constexpr const char* kOkButton = "BitBtn1";                // OK

} // namespace PassportDialogNames
