// The program's plot module: cairo's painter, which the program looks up
// by kPlotModuleEntry when it draws a figure.
#include "plot/cairo/chart_picture.h"
#include "plot/chart_file.h"

extern "C" {
extern const tunex::PlotModule tunexPlotModule;
const tunex::PlotModule tunexPlotModule = {&tunex::paintChartPicture};
}
