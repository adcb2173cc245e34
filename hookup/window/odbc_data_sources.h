// The ODBC data sources that this machine's driver manager lists (unixODBC: the user's and the
// system's), for the choice of a data source by its name.
#pragma once

#include <string>
#include <vector>

namespace vg::hookup {

struct OdbcDataSource {
    std::string name;
    std::string description;  // the driver's description
};

// In the driver manager's order; none when the driver manager cannot be asked.
std::vector<OdbcDataSource> ListOdbcDataSources();

}  // namespace vg::hookup
