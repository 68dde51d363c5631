#pragma once
// Excel's object model over LibreOffice Calc, hooked into the office layer's
// "excel.application": its workbooks (what Workbooks.Open, Workbooks.Item and
// ActiveWorkbook give) gain Worksheets, Sheets and ActiveSheet, and the
// application gains ActiveSheet, Worksheets and Sheets of its active
// workbook.
//
// Call RegisterExcelModel once at start-up, before the first application
// object is made (the office layer's member tables are not guarded against
// change while in use); later calls do nothing.

namespace office::calc {

void RegisterExcelModel();

}  // namespace office::calc
