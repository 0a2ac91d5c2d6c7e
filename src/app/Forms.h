#pragma once
// The windows of the program. Each is created once at start-up, in the order
// below, and lives until the program ends; all but the main window are shown
// modally (through Modal::exec) when their step runs, and keep their control
// values between showings. A window that is not built yet stays nullptr.

class MainWindow;
class DecimalCommaWarning;
class MemberInputDialog;
class AdditionalDataDialog;
class SectionTypeChooser;
class CatalogueWindow;
class GussetDialog;
class ResultsWindow;
class RyByThicknessDialog;
class AboutWindow;
class PassportDialog;
class SystemInfoWindow;
class PhiCalculatorWindow;

struct Forms {
    MainWindow* Main_Form = nullptr;          // main window (selection steps in src/selection)
    DecimalCommaWarning* FPoint = nullptr;    // decimal-comma warning
    MemberInputDialog* Dialog1 = nullptr;     // member input
    AdditionalDataDialog* Form1 = nullptr;    // additional design data
    SectionTypeChooser* FormSortV = nullptr;  // section type chooser
    CatalogueWindow* Form2 = nullptr;         // catalogue window
    GussetDialog* Fasonka = nullptr;          // gusset thickness
    ResultsWindow* TextDialog = nullptr;      // results window
    RyByThicknessDialog* RyNewForm = nullptr; // Ry by rolled thickness
    AboutWindow* AboutForm = nullptr;         // About
    PassportDialog* DataNew = nullptr;        // project passport
    SystemInfoWindow* InForm = nullptr;       // system information
    PhiCalculatorWindow* FormFi = nullptr;    // φ / φe calculator
};

// The windows of this process.
Forms& forms();

// Creates every window in the start-up order. Returns false when start-up must
// end (the decimal-separator check refused a decimal comma).
bool createForms();

// Destroys every window (the end of the program, and between tests).
void destroyForms();
