/*
 * Fills a fixed table of 23 database kinds when constructed and answers lookups by zero-based row
 * number. That number is the key shared with the wizard, which keeps it as the chosen row and
 * compares it with the intKind members. Template and NeedsFile both go through row(), so an index
 * outside the table fails there before a template is read. Placeholders such as %FN% and %DB% are
 * handed out unreplaced; FillConnectionStringPlaceholders puts the file name in and turns the
 * others into boxes.
 */
#include "hookup/logic/database_kinds.h"

#include "runtime/errors.h"

namespace vg::hookup {

namespace {

// The excel kinds read a workbook as a database: its properties stand in quotes.
std::string excelTemplate(const char* properties) {
    // The quotes keep the ";" inside the properties from ending the argument: "Excel 12.0
    // Xml;HDR=YES" remains one value, and HDR does not become an argument.
    return std::string("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=%FN%;Extended Properties=\"") + properties +
           "\";";
}

}  // namespace

DatabaseKinds::DatabaseKinds() {
    // Each row is name, filter, OLE DB template, ODBC template, with at most one template filled
    // in. The position matters: inserting a row shifts the numbers of those after it, which the
    // assignments below and the saved "DefaultComboDB" setting refer to.
    rows_ = {
        {"MS SQL Server", "", "Provider=sqloledb;Data Source=%SA%;Initial Catalog=%DB%;User Id=%UN%;Password=%PW%;",
         ""},
        {"MS SQL Server (Trusted Connection)", "",
         "Provider=sqloledb;Data Source=%SA%;Initial Catalog=%DB%;Integrated Security=SSPI;", ""},
        {"Oracle", "", "Provider=msdaora;Data Source=%DB%;User Id=%UN%;Password=%PW%;", ""},
        {"Oracle (Trusted Connection)", "",
         "Provider=msdaora;Data Source=%DB%;Persist Security Info=False;Integrated Security=Yes;", ""},
        {"Sybase SQL Anywhere", "Sybase SQL Anywhere Files (*.db)|*.db|All Files|*.*", "",
         "Driver=Sybase SQL Anywhere 5.0;DefaultDir=%DD%;Dbf=%FN%; Uid=%UN%;Pwd=%PW%;"},
        {"SAP MaxDB", "", "", "DRIVER={MAXDB};SERVER=127.0.0.1;DATABASE=%DB%;UID=%UN%;PWD=%PW%"},
        {"MySQL (ODBC 3.51)", "", "Provider=MySQLProv;Data Source=%DB%;User Id=%UN%;Password=%PW%;", ""},
        {"Interbase", "Interbase Files (*.gdb)|*.gdb|All Files|*.*",
         "provider=sibprovider;location=localhost:;data source=%FN%;user id=%UN%;Password=%PW%;", ""},
        {"Firebird", "Firebird Files (*.fdb)|*.fdb|All Files|*.*", "",
         "Driver=Firebird/InterBase(r) driver;Uid=%UN%;Pwd=%PW%; DbName=%FN%;"},
        {"IBM DB2", "", "Provider=IBMDADB2;Database=%DB%;Hostname=%SA%;Protocol=TCPIP; Port=50000;Uid=%UN%;Pwd=%PW%;",
         ""},
        {"PostgreSQL", "",
         "Provider=PostgreSQL OLE DB Provider;Data Source=%SA%;location=%DB%;User ID=%UN%;password=%PW%;timeout=1000",
         ""},
        {"Visual FoxPro / FoxPro 2.x", "Visual FoxPro / FoxPro 2.x Files (*.dbc)|*.dbc|All Files|*.*",
         "Provider=vfpoledb;Data Source=%FN%;Collating Sequence=machine;", ""},
        {"DBF / FoxPro", "DBF / FoxPro Files (*.dbf)|*.dbf|All Files|*.*", "",
         "Driver={Microsoft dBASE Driver (*.dbf)};DriverID=277;Dbq=%FN%;"},
        {"SQLite3", "SQLite3 Files (*.db)|*.db|All Files|*.*", "",
         "DRIVER=SQLite3 ODBC Driver;Database=%FN%;LongNames=0;Timeout=1000;NoTXN=0;SyncPragma=NORMAL;StepAPI=0;"},
        {"OpenOffice Base", "", "OpenOfficeSELVOKelmorOwnConnection;Data Source=%DB%;User=%UN%;Password=%PW%;", ""},
        {"Other (with filename)", "All Files|*.*", "Initial Catalog=%FN%", ""},
        {"Other (no filename)", "", "", ""},
        {"Excel 2007 (*.xlsx)", "Excel Workbook/sheet (*.XLSX)|*.XLSX|All Files|*.*|",
         excelTemplate("Excel 12.0 Xml;HDR=YES"), ""},
        {"Excel 2007 (*.xlsb)", "Excel Workbook/sheet (*.XLSB)|*.XLSB|All Files|*.*|",
         excelTemplate("Excel 12.0;HDR=YES"), ""},
        {"Excel 2007 (*.xlsm)", "Excel Workbook/sheet (*.XLSM)|*.XLSM|All Files|*.*|",
         excelTemplate("Excel 12.0 Macro;HDR=YES"), ""},
        {"Excel (*.xls)", "Excel Workbook/sheet (*.XLS)|*.XLS|All Files|*.*|", "",
         "Provider=MSDASQL;Driver={Microsoft Excel Driver (*.xls)};DBQ=%FN%;Persist Security Info=False"},
        {"Access 2007 (*.accdb)", "Access Database (*.ACCDB)|*.ACCDB|All Files|*.*|",
         "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=%FN%;Jet OLEDB:Database Password=%PW%;", ""},
        {"Access (*.mdb)", "Access Database (*.MDB)|*.MDB|All Files|*.*|", "",
         "Provider=MSDASQL;Driver={Microsoft Access Driver (*.mdb)};Dbq=%FN%;Pwd=%PW%;"},
    };
    // Counted from 0 in the table above, so 15 is "Other (with filename)" and 22 is "Access
    // (*.mdb)". They must move with the rows: validateSource refuses workbooks by comparing with
    // 17 to 20, and a shifted number would refuse another kind.
    intKindOtherWithFile = 15;
    intKindOtherNoFile = 16;
    intKindExcelXlsx = 17;
    intKindExcelXlsb = 18;
    intKindExcelXlsm = 19;
    intKindExcelXls = 20;
    intKindAccessAccdb = 21;
    intKindAccessMdb = 22;
}

const DatabaseKind& DatabaseKinds::row(int index) const {
    // The size is cast to int so that -1, meaning no kind chosen, is compared as a negative number
    // and caught here.
    if (index < 0 || index >= static_cast<int>(rows_.size())) raiseError(errnum::kSubscriptOutOfRange);
    return rows_[static_cast<std::size_t>(index)];
}

const std::string& DatabaseKinds::Template(int index) const {
    const DatabaseKind& kind = row(index);
    // "SQLite3" has no OLE DB template and gives its ODBC one; "Other (no filename)" has neither
    // and gives "". The reference points into the table and is good only as long as this object
    // lives.
    return kind.oleDbTemplate.empty() ? kind.odbcTemplate : kind.oleDbTemplate;
}

bool DatabaseKinds::NeedsFile(int index) const {
    const DatabaseKind& kind = row(index);
    // Both templates are searched, so it does not matter which one a row uses: row 15, "Initial
    // Catalog=%FN%", needs a file, while row 16, with two empty templates, does not.
    return kind.oleDbTemplate.find(kFileNamePlaceholder) != std::string::npos ||
           kind.odbcTemplate.find(kFileNamePlaceholder) != std::string::npos;
}

}  // namespace vg::hookup
