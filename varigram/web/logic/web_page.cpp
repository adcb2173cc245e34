// The web page file: its lines in their fixed order, the links made relative to the page's
// folder, and the one error box of a page that could not be written.
#include "varigram/web/logic/web_page.h"

#include <algorithm>
#include <cctype>

#include "platform/settings/setting_readers.h"
#include "platform/settings/user_settings.h"
#include "runtime/errors.h"
#include "runtime/strings.h"
#include "shared/paths/relative_paths.h"
#include "varigram/chartfile/chart_file_replace.h"
#include "varigram/model/chart_services.h"
#include "varigram/ports/window_ports.h"
#include "varigram/web/logic/html_text.h"
#include "varigram/web/logic/web_settings.h"
#include "varigram/web/logic/writer_threads.h"

namespace vg {

namespace {

constexpr int kErrorBoxMilliseconds = 65535;

class PageLines {
public:
    void add(const std::string& line) {
        text_ += line;
        text_ += kCrLf;
    }
    void addRaw(const std::string& text) { text_ += text; }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

// The chart's hyperlink as the page links it: a link kept relative to the chart file is made
// relative to the page instead; web addresses pass unchanged.
std::string hyperlinkFromPage(const WebPageContent& page) {
    std::string link = page.hyperlink;
    if (page.hyperlinkRelative)
        link = MakeRelativePath(GetFolderPart(page.pagePath), MakeAbsolutePath(GetFolderPart(page.chartFile), link));
    return ToForwardSlashes(link);
}

std::string hyperlinkLine(const WebPageContent& page) {
    // A link without a text of its own shows the link as the chart keeps it.
    const std::string& shown = page.hyperlinkText.empty() ? page.hyperlink : page.hyperlinkText;
    return "<p><a href=\"" + HtmlLink(hyperlinkFromPage(page)) + "\" target ='_blank'>" + HtmlEscape(shown) +
           "</a></p>";
}

// "To add comments Click Here." links only its "Click Here"; a text without "click here" (in
// any case) is the link as a whole.
std::string chartFileLinkLine(const WebPageContent& page) {
    const std::string target = ToForwardSlashes(MakeRelativePath(GetFolderPart(page.pagePath), page.chartFile));
    const std::string& text = page.linkToChartFileText;
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string_view clickHere = "click here";
    std::string before, middle = text, after;
    if (const std::size_t at = lower.find(clickHere); at != std::string::npos) {
        before = text.substr(0, at);
        middle = text.substr(at, clickHere.size());
        after = text.substr(at + clickHere.size());
    }
    return "  <p>" + HtmlEscape(before) + "<a href=\"" + HtmlFileLink(target) + "\">" + HtmlEscape(middle) + "</a>" +
           HtmlEscape(after) + "</p>";
}

std::string imageLine(const std::string& jpegPath, const std::string& mapName) {
    return "   <IMG alt='' src=\"" + HtmlFileLink(GetFileNamePart(jpegPath)) + "\"  usemap ='#" + HtmlEscape(mapName) +
           "' >";
}

}  // namespace

void ReportPageNotWritten(const std::string& pagePath, const BasicError& e) {
    windows().messages.ShowTimedMessage(PageWriteFailureText(pagePath, e), kBoxOk + kBoxExclamation,
                                        "Error Making Web Page Files", kAnswerOk, kErrorBoxMilliseconds, kAnswerCancel);
}

WebPageContent WebPageContentFor(const WorkingChart& chart, const std::string& imageList, const std::string& pagePath,
                                 const std::string& mapText) {
    WebPageContent page;
    page.imageList = imageList;
    page.pagePath = pagePath;
    page.mapText = mapText;
    page.chartFile = chart.strVarigramFileName;
    page.hyperlink = chart.strUserHyperlink;
    page.hyperlinkText = chart.strUserHyperlinkCaption;
    page.hyperlinkRelative = chart.blnUserHyperlinkRelative;
    page.markOfTheWeb = ReadNumberSetting(kMainApplication, kJpegSection, kMarkOfTheWebKey, 0) != 0;
    page.refreshSeconds = ReadNumberSetting(kMainApplication, kJpegSection, kRefreshTimeKey, 0);
    page.linkToChartFileText = GetSetting(kMainApplication, kJpegSection, "LinkToVarigramFileText", "");
    page.showChartFilePath = ReadFlagSetting(kMainApplication, kJpegSection, "ShowVarigramFileAbsolutePath", true);
    return page;
}

std::string WebPageText(const WebPageContent& page) {
    PageLines out;
    out.add("<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'>");
    if (page.markOfTheWeb) out.add("<!-- saved from url=(0014)about:internet -->");
    out.add("<html>");
    out.add(" <head>");
    out.add("   <title></title>");
    out.add("   <meta name='GENERATOR' content='Microsoft Visual Studio .NET 7.1'>");
    if (page.refreshSeconds > 0)
        out.add("   <meta http-equiv=\"refresh\" content=\"" + std::to_string(page.refreshSeconds) + "\">");
    out.add(" </head>");
    out.add(" <body>");
    std::string images = page.imageList;
    for (bool first = true;; first = false) {
        const std::string jpeg = GetDelimitedField(images);
        if (jpeg.empty()) break;
        const std::string map = GetDelimitedField(images);
        out.add(imageLine(jpeg, map));
        if (first && !page.hyperlink.empty() && IsLinkAllowedOnPage(hyperlinkFromPage(page)))
            out.add(hyperlinkLine(page));
    }
    if (!page.linkToChartFileText.empty()) {
        out.add("");
        out.add(chartFileLinkLine(page));
    }
    if (page.showChartFilePath) {
        out.add("");
        out.add("  <p><br><br><br><br><br><small>This web page was created from <a href=\"" +
                HtmlFileLink(page.chartFile) + "\">" + HtmlEscape(page.chartFile) + "</a></small></p>");
    }
    out.addRaw(page.mapText);
    out.add("</body>");
    out.add("</html>");
    return out.take();
}

std::string WebPageFilePath(const std::string& strFileNameWithHTM) {
    if (!ReadFlagSetting(kMainApplication, kJpegSection, "RemoveSpacesLowercaseFilenames", false))
        return strFileNameWithHTM;
    // A name without a folder keeps its whole text as the name (its "folder part" would be the
    // whole text too).
    const std::size_t separator = strFileNameWithHTM.find_last_of("/\\");
    const std::size_t name = separator == std::string::npos ? 0 : separator + 1;
    return strFileNameWithHTM.substr(0, name) + RemoveSpacesLowercase(strFileNameWithHTM.substr(name));
}

std::vector<std::string> ImagesOfList(std::string imageList) {
    std::vector<std::string> images;
    for (;;) {
        std::string jpeg = GetDelimitedField(imageList);
        if (jpeg.empty()) break;
        images.push_back(std::move(jpeg));
        GetDelimitedField(imageList);
    }
    return images;
}

void MakeHTML(const std::string& strFileNamesToBeAddedWithMapNames, const std::string& strFileNameWithHTM,
              const std::string& strImageMapsReferences, bool& blnError, WebFileWrites* writes) {
    blnError = false;
    const std::string pagePath = WebPageFilePath(strFileNameWithHTM);
    try {
        WebPageContent page =
            WebPageContentFor(workingChart(), strFileNamesToBeAddedWithMapNames, pagePath, strImageMapsReferences);
        if (writes == nullptr) {
            ReplaceOutputFile(pagePath, WebPageText(page));
            return;
        }
        // The page's text is made from what it holds alone, so the writer makes it too, once the
        // images it shows have been written.
        writes->settle(pagePath);
        std::vector<std::string> images = ImagesOfList(page.imageList);
        writes->addPage(pagePath, std::move(images), [pagePath, page = std::move(page)] {
            return StartReplacingOutputFile(pagePath, [page] { return WebPageText(page); });
        });
    } catch (const BasicError& e) {
        ReportPageNotWritten(pagePath, e);
        blnError = true;
    } catch (const std::exception& e) {
        ReportPageNotWritten(pagePath, BasicError(errnum::kDeviceIoError, e.what()));
        blnError = true;
    }
}

}  // namespace vg
