#pragma once
// The object names of the system information window and its controls.
// The window sets them, and tests find the window and its controls by
// them; nothing else spells them.

namespace SystemInfoWindowNames {

inline constexpr const char* kWindow = "TInForm";
inline constexpr const char* kTabs = "PageControl1";
inline constexpr const char* kSystemTab = "TabSheet1"; // "Система"
inline constexpr const char* kDriveTab = "TabSheet2";  // "Диск"
inline constexpr const char* kSystemGrid = "StringSysGrid";
inline constexpr const char* kDrives = "DriveComboBox1"; // the mounted file systems
inline constexpr const char* kDriveGrid = "StringGrid1";
inline constexpr const char* kCredit = "RxLabel2";
inline constexpr const char* kContact = "RxLabel1";
inline constexpr const char* kOkButton = "BitBtn1"; // OK

} // namespace SystemInfoWindowNames
