// One HTML page of the web output: the images of one size one below the other with their image
// maps, the chart's own hyperlink, a link back to the chart file and a note naming it.
#pragma once

#include <string>
#include <vector>

#include "runtime/basic_types.h"
#include "runtime/errors.h"
#include "varigram/model/working_chart.h"
#include "varigram/web/logic/web_file_writes.h"

namespace vg {

// Everything a page is made of.
struct WebPageContent {
    // One line per image in display order: the JPEG file's full path, TAB, the name of its map,
    // CR LF. The list ends at the first empty path.
    std::string imageList;
    // The page's full path (its folder gives the relative links).
    std::string pagePath;
    // The image maps, written as they stand: every text in them must be escaped (HtmlEscape).
    std::string mapText;

    // Of the chart: its file, and its hyperlink with the text shown for it.
    std::string chartFile;
    std::string hyperlink;
    std::string hyperlinkText;
    bool hyperlinkRelative = false;  // kept relative to the chart file's folder

    // Of the settings.
    bool markOfTheWeb = false;
    Integer refreshSeconds = 0;  // above 0: the page reloads itself after that time
    std::string linkToChartFileText;
    bool showChartFilePath = true;
};

// The content for a page of the working chart, with the settings as stored now.
WebPageContent WebPageContentFor(const WorkingChart& chart, const std::string& imageList, const std::string& pagePath,
                                 const std::string& mapText);

// The page's bytes: plain HTML 4.0 lines ending in CR LF. Every text from the chart or the
// settings is escaped, so the page is ASCII; a hyperlink that is not a web, mail or file link
// (such as "javascript:") is left out.
std::string WebPageText(const WebPageContent& page);

// The JPEG files of an image list, in its order.
std::vector<std::string> ImagesOfList(std::string imageList);

// The page path with its file name lower case and without blanks when
// "RemoveSpacesLowercaseFilenames" is set.
std::string WebPageFilePath(const std::string& strFileNameWithHTM);

// The error box of a page that could not be written ("Error Making Web Page Files"), which
// closes itself after 65535 milliseconds.
void ReportPageNotWritten(const std::string& pagePath, const BasicError& error);

// Writes the page of the working chart. The file is written whole or not at all (through a
// temporary file and a rename), so a reader never sees half a page. blnError is cleared at the
// start and set when the page could not be written, after the error box. The chart is not
// changed. Given writes, the page is written beside the caller's work and left to them: its
// failure is told where they end, with the error box's text; it is written only when the images
// of the list have been written.
void MakeHTML(const std::string& strFileNamesToBeAddedWithMapNames, const std::string& strFileNameWithHTM,
              const std::string& strImageMapsReferences, bool& blnError, WebFileWrites* writes = nullptr);

}  // namespace vg
