#pragma once

class TDataCheck;

// The data check of the picture stories and the comic dialogs: the scripts
// and the catalogue (every doubtful value, by its key), the text lines they
// name, and every picture and font, for both heroes.
void checkStoryData(TDataCheck& c);
void checkComicDialogData(TDataCheck& c);
