// The Web Builder menu's items and their handlers. The menu keeps the web settings it shows; its
// opening reads them again, so that what another window or program stored shows as well.
#include "varigram/web/web_builder_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <memory>

#include "promptkit/frm_multi_line.h"
#include "shared/messages/msg_input_boxes.h"
#include "varigram/dialogs/dialog_support.h"
#include "varigram/web/choose_folder.h"
#include "varigram/web/logic/web_builder_menu.h"
#include "varigram/web/web_output.h"
#include "varigram/web/web_page_dimensions_dialog.h"

namespace vg {

namespace {

// The settings the menu shows and changes, kept with the menu.
class WebBuilderMenu : public QObject {
public:
    WebBuilderMenu(QMenu* menu, QWidget* parent) : QObject(menu), menu_(menu), parent_(parent) {
        LoadWebSettings(settings_, UnknownKindKeys::askToRemove);
        build();
    }

private:
    QAction* item(const QString& name, const QString& caption, bool checkable = false, QMenu* into = nullptr) {
        QAction* a = (into ? into : menu_)->addAction(caption);
        a->setObjectName(name);
        a->setCheckable(checkable);
        return a;
    }
    QAction* item(const char* name, const char* caption, bool checkable = false, QMenu* into = nullptr) {
        return item(QLatin1String(name), QString::fromUtf8(caption), checkable, into);
    }
    void separator(const char* name) { menu_->addSeparator()->setObjectName(QLatin1String(name)); }
    QMenu* submenu(const char* name, const char* caption) {
        QMenu* sub = menu_->addMenu(QString::fromUtf8(caption));
        sub->setObjectName(QLatin1String(name));
        sub->menuAction()->setObjectName(QLatin1String(name));
        return sub;
    }
    template <typename Handler>
    void on(QAction* a, Handler handler) {
        connect(a, &QAction::triggered, this, [this, handler] {
            handler();
            showState();
        });
    }

    WebBuilderQuestions questions() const {
        WebBuilderQuestions ask;
        ask.input = [](const std::string& prompt, const std::string& title, const std::string& defaultText) {
            return ShowInput(prompt, title, defaultText);
        };
        ask.multiLineInput = [this](const std::string& prompt, const std::string& title, const std::string& defaultText,
                                    bool& cancelled) {
            promptkit::FrmMultiLine box(parent_);
            int16_t noCheckBox = 0;
            return box.MultiLineInputBox(prompt, cancelled, title, defaultText, -1, -1, "", false, "", noCheckBox, "");
        };
        ask.chooseFolder = [this](const std::string& title, const std::string& prompt, const std::string& start) {
            return ChooseFolder(parent_, title, prompt, start);
        };
        return ask;
    }

    void build() {
        always_ = item("mnuWebAlways", "&Always Make Web Page When a Varigram file Closes", true);
        changed_ = item("mnuWebChanged", "Make Web Page When Closing only if &Changed", true);
        never_ = item("mnuWebNever", "&Never Make Web Page", true);
        on(always_, [this] { SetWebCloseOption(settings_, WebCloseOption::always); });
        on(changed_, [this] { SetWebCloseOption(settings_, WebCloseOption::onlyIfChanged); });
        on(never_, [this] { SetWebCloseOption(settings_, WebCloseOption::never); });
        separator("mnuWebDash1");
        const char* qualityNames[] = {"mnuWebLow", "mnuWebMedium", "mnuWebHigh", "mnuWebMaximum"};
        const char* qualityCaptions[] = {"&Low Quality", "&Medium Quality", "&High Quality", "Ma&ximum Quality"};
        for (std::size_t i = 0; i < kWebQualities.size(); ++i) {
            quality_[i] = item(qualityNames[i], qualityCaptions[i], true);
            on(quality_[i], [this, i] { SetWebQuality(settings_, kWebQualities[i]); });
        }
        separator("mnuWebDash3");
        on(item("mnuWebSizePage", "Si&ze of Web Page(s) ..."), [this] { OpenWebPageDimensionsDialog(parent_); });
        separator("mnuWebDash4");
        QMenu* include = submenu("mnuWebInclude", "Include in Web Page these Charts");
        for (std::size_t i = 0; i < kWebChartKinds.size(); ++i) {
            include_[i] = item(QStringLiteral("mnuWebIncludePictures_%1").arg(i),
                               QString::fromUtf8(kWebChartKinds[i].caption), true, include);
            on(include_[i], [this, i] { FlipIncludedWebChartKind(settings_, i); });
        }
        QMenu* folder = submenu("mnuWebFolder", "&Folder for Web Page Files");
        usePath_ = item("mnuWebFolderUsePath", "Use the &Path in the Filename as Folder", true, folder);
        other_ = item("mnuWebFolderOther", "Use &Other Folder ...", true, folder);
        keep_ = item("mnuWebFolderKeepFoldersBasedonAbsolutePath",
                     "Keep Relative Folder &Structure for web files based on Absolute Path ...", true, folder);
        on(usePath_, [this] { UseChartFolderForWebFiles(settings_); });
        on(other_, [this] { ChooseWebFolder(settings_, questions()); });
        on(keep_, [this] { ChooseKeptStructureFolder(settings_, questions()); });
        removeSpaces_ =
            item("mnuWebFileNamesRemoveSpacesLowercase", "Remove &Spaces and Make Lowercase in Filenames", true);
        on(removeSpaces_, [this] { FlipRemoveSpacesLowercase(settings_); });
        QMenu* links = submenu("mnuWebHyperLinks", "H&yperlinks to Include in Web Page");
        linkText_ = item("mnuWebHyperLinksRelativeLinkToVGFile",
                         "Include Link to Varigram File, Based on Custom Text ...", true, links);
        absolutePath_ =
            item("mnuWebHyperLinksAbsolutePathVGFile", "Include Absolute Path Name of Varigram File", true, links);
        on(linkText_, [this] { EditLinkToChartFileText(settings_, questions()); });
        on(absolutePath_, [this] { FlipShowChartFilePath(settings_); });
        refresh_ = item("mnuWebAutoRefresh", "Set web pages to automatically &Refresh after xx seconds ...", true);
        on(refresh_, [this] { EditWebRefreshTime(questions()); });
        on(item("mnuWebMakeNow", "Make Web Page N&ow"), [] { MakeWebPageNow(); });
        separator("mnuWebDash5");
        on(item("mnuWebInformation", "&Information ..."), [] { ShowWebBuilderInformation(); });
        connect(menu_, &QMenu::aboutToShow, this, [this] {
            LoadWebSettings(settings_, UnknownKindKeys::keep);
            showState();
        });
    }

    // The ticks and the refresh item's caption as the settings stand.
    void showState() {
        const WebBuilderMenuState m = WebBuilderMenuOnOpening(settings_);
        always_->setChecked(m.always);
        changed_->setChecked(m.changed);
        never_->setChecked(m.never);
        for (std::size_t i = 0; i < quality_.size(); ++i) quality_[i]->setChecked(m.quality == int(i));
        for (std::size_t i = 0; i < include_.size(); ++i) include_[i]->setChecked(m.includeKind[i]);
        usePath_->setChecked(m.folderUsePath);
        other_->setChecked(m.folderOther);
        keep_->setChecked(m.keepStructure);
        removeSpaces_->setChecked(m.removeSpaces);
        linkText_->setChecked(m.linkToChartFile);
        absolutePath_->setChecked(m.absolutePath);
        refresh_->setChecked(m.autoRefresh);
        refresh_->setText(qs(m.autoRefreshCaption));
    }

    QMenu* menu_;
    QWidget* parent_;
    WebBuilderSettings settings_;
    QAction *always_ = nullptr, *changed_ = nullptr, *never_ = nullptr;
    std::array<QAction*, kWebQualities.size()> quality_{};
    std::array<QAction*, kWebChartKinds.size()> include_{};
    QAction *usePath_ = nullptr, *other_ = nullptr, *keep_ = nullptr, *removeSpaces_ = nullptr;
    QAction *linkText_ = nullptr, *absolutePath_ = nullptr, *refresh_ = nullptr;
};

}  // namespace

void FillWebBuilderMenu(QMenu* menu, QWidget* parent) { new WebBuilderMenu(menu, parent); }

}  // namespace vg
