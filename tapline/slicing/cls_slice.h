// The data wizard's slicing object (class "Tapline.clsSlice"): the program, and the wizard's own
// block reader and attachment, hand it a link (clsD) and call one member. Each member reloads
// the slicing settings from the link's slicing string; a member that changes them writes them
// back and rewrites the link's fields so that the next fetch reads the sliced statement.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/components/member_table.h"
#include "tapline/attachment/attachment_services.h"
#include "tapline/slicing/slicing_services.h"
#include "tapline/slicing/slicing_settings.h"

// The library exports what this header declares.
#pragma GCC visibility push(default)

namespace vg::tapline {

class clsData;

class clsSlice : public DispatchObject<clsSlice>, public SliceQueries {
public:
    clsSlice() = default;
    explicit clsSlice(clsData& link) : link_(&link) {}
    static MemberTable<clsSlice> DeclareMembers();

    // The link worked on; error 91 while none is set.
    clsData& clsD() const;
    void setClsD(clsData& link) { link_ = &link; }
    void setClsD(std::shared_ptr<ComponentObject> link);

    bool blnOpenInNewChartTRUE_ExistingChartFALSE = true;

    // The dialog members: each shows the slicing dialog on the link's settings (all sections;
    // the drill-down panel for condition intWhereIndexToEdit, -1 a new one; the labels; the
    // data) and, when the user confirms, writes the settings back, points the link at the
    // sliced statement and gives true. A cancelled dialog changes nothing and gives false.
    bool ShowDetails();
    bool ChooseDrillDown(Integer intWhereIndexToEdit = -1);
    bool ChooseLabels();
    bool ChooseData();
    // A drill-down on one point: its label added as a condition on the labels field, then the
    // labels section for the new labels.
    bool PointDrillDown(const std::string& strSingleLabelValue);

    // Members for the program.
    std::string ReplaceFieldNameWithAlias(const std::string& strFieldName, bool blnUseAbbreviations = false,
                                          bool blnCheckWithEqualsSignField = false);
    std::string ReadFieldEntryFromAlias(const std::string& strAlias, const std::string& strFieldName,
                                        bool blnAliasIsAbbreviation);
    std::string ReadAliasForFieldEntry(const std::string& strEntry, const std::string& strFieldName,
                                       bool blnAbbreviationWanted);
    bool AreLabelsDates() override;
    // One chart of a multiple make: the argument is field, TAB, frequency, TAB, entry.
    void AddWhereForMultiMake(const std::string& strMultiMakeField);
    bool IsDataToBeCollated() override;
    void CollateDataIfRequired(Value& records, std::vector<std::string>& columnNames) override;

    // Members for the data wizard's own code.
    std::optional<EntryList> ReadSliceAliasesForEntries(const EntryList& entries, const std::string& fieldName,
                                                        bool abbreviated);
    // The display names of all entries of the field, from its lookup table; none without one.
    std::optional<EntryList> ReadSliceFieldAliases(const std::string& fieldName, bool abbreviated);
    LabelsFrequencies GetLabelsFrequencies() override;
    DateRangeSettings GetDateRangeSettings() override;
    std::string GetDateFieldAlias(bool abbreviated) override;
    // The days that a drill-down on the labels field's month or week restricts the chart to;
    // both empty when there is none.
    void GetDateRestrictions(Value& start, Value& end);
    std::string GetSliceMainTitle(bool abbreviated) override;
    std::string GetSliceLabelsTitle(bool abbreviated, bool forSubTitle) override;
    std::string GetSliceDataTitle(bool abbreviated) override;

    // The settings as the last member loaded them.
    SlicingSettings& settings() { return s_; }
    // Loads the settings from the link; false for a text of a later version (after its message).
    bool LoadSlicingIntoForm();
    void SaveSlicingFromForm();
    // Points the link at the sliced statement, with the chart titles the settings give.
    void ApplySlicingToAttachment();

private:
    // Shows the dialog with the sections of the mask on the loaded settings; when confirmed,
    // saves and applies them and takes the new-chart choice.
    bool showAndApply(Integer displayScreen);
    // Bug cleared and the flags of one showing of the full dialog or its category mode.
    void beginShowing(bool multimake, bool selectingCategories);
    // The multiple make's field and categories, asked after the settings.
    bool chooseMultiMakeCategories();

    clsData* link_ = nullptr;
    std::shared_ptr<ComponentObject> heldLink_;
    SlicingSettings s_;
};

inline constexpr const char* kSliceClassName = "Tapline.clsSlice";

// Makes the attachment object's slicing queries with clsSlice.
void InstallSlicing();

}  // namespace vg::tapline

#pragma GCC visibility pop
