#include "datafiles/teksty.h"

#include "app/globals.h"
#include "datafiles/txtfile.h"

std::string popupText1;
std::string popupText3;

void Teksty::setup() {
    PTxtFile t = loadLangText(dataRoot + "txt/popup.txt");
    popupText1 = textLine(t, 1);
    popupText3 = textLine(t, 3);
}
