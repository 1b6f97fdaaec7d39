// The sales-order XML export of order production: the maker's lines of the collected order, with their ERP
// attributes, as one or more files in the export folder for the maker's ERP system.
#pragma once

#include <string>

namespace zelvaro_init {

// The host's first steps of order production: range creation, collection of the order, the production number
// 8000 taken from the global store, the dealer document of the current plan.
void CollectAndPrintOrder();

// Collects and prints once more, then writes pass -1 (every program not listed for a file of its own) and one
// pass per listed program as "<company id>_<yyyymmdd>_<counter>.xml" into the export folder. A file is never
// overwritten and never written outside that folder; a company id or folder that cannot make a safe file, or a
// file that cannot be written, gives no file and a warning in the host's warning list.
void WriteErpSalesOrdersXml();

// Whether the maker table "erp-exclude" of the manufacturer lists the article (column 0, exact).
bool IsErpExcluded(const std::string& article, const std::string& manufacturer);
// The article of "erp-article-mapping" (column 0 the article, column 1 the article to write): replaced by column 1
// of the first matching row unless that cell is empty.
void ApplyErpArticleMapping(std::string& article);

}  // namespace zelvaro_init
