#pragma once

class TDataCheck;

// The data check of the dialog screens and the profile manager: their
// pictures, texts, fonts and the widgets their code asks their GUI files for.
void checkDialogData(TDataCheck& c);
