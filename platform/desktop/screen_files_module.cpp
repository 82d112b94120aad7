// The program's screen-files module: the font reader and the PNG writer,
// which the program looks up by kScreenFilesEntry when an interactive run
// starts.
#include "platform/desktop/png_writer.h"
#include "platform/desktop/psf_file.h"
#include "platform/desktop/screen_files.h"

extern "C" {
extern const tunex::ScreenFilesModule tunexScreenFilesModule;
const tunex::ScreenFilesModule tunexScreenFilesModule = {&tunex::loadPsfFont,
                                                         &tunex::writeScreenPng};
}
