// Class types: the id of the insert command that creates a part or
// statement class. It heads every saved unit record and selects the class
// when a project is read, a part is created and a record is loaded.
#pragma once

#include "platform/Export.h"

VELT_API_BEGIN

namespace records {

// Parts.
namespace PartType {
inline constexpr int Group = 107;
inline constexpr int Placeholder = 109; // stands in for a member optimised away
inline constexpr int Line = 32801;      // its rectangle runs from the start to the end point
inline constexpr int Rect = 32802;
inline constexpr int Ellipse = 32803;
inline constexpr int RectRound = 32809;   // the rectangle with rounded corners
inline constexpr int Fold = 32835;      // a polyline, or a polygon when closed
inline constexpr int BlockEx = 32776;   // a polygon with a band painted in a block colour
inline constexpr int Text = 32804;
inline constexpr int Arc = 32834;      // an elliptic arc or pie from a start to an end point
inline constexpr int Picture = 32837;
inline constexpr int AlterSwitch = 32839; // shows the member its index chooses
inline constexpr int Key = 32858;       // a touch key or a key code of the panel, with four looks and actions
inline constexpr int Array = 32860;
inline constexpr int VarRead = 32861;
inline constexpr int VarWrite = 32862;
inline constexpr int AlterIf = 32863;     // shows one of two members by a condition
inline constexpr int TimeChart = 32899; // chart of lines over time scales
inline constexpr int Frame = 32920;
inline constexpr int Block = 32939;
inline constexpr int WindowPosition = 32942; // where a window fits beside the part
inline constexpr int XYTrend = 32838;
inline constexpr int XYPolyMap = 32873;
inline constexpr int TrendMap = 32973;
inline constexpr int MoveAnimal = 33026;  // a picture moved along a path of key points
inline constexpr int Alarm = 32854;       // the band in which the panel pages its alarm messages
inline constexpr int ScrollText = 32827;  // messages of member texts scrolled across a band
} // namespace PartType

// Statements.
namespace StatementType {
inline constexpr int Not = 32840;
inline constexpr int Jump = 32859;
inline constexpr int Call = 32881;
inline constexpr int Input = 32856;
inline constexpr int Password = 32882;
inline constexpr int OpenPassword = 32897;
inline constexpr int Range = 32883;
inline constexpr int InputData = 32884;
inline constexpr int Special = 32922;
inline constexpr int OpteGeneral = 32926;
inline constexpr int OpteLogic = 32928;
inline constexpr int OpteCompare = 32931;
inline constexpr int Edge = 32934;
inline constexpr int Wnd = 32935;
inline constexpr int DataValue = 32957;
inline constexpr int Convert = 32938;
inline constexpr int Rtc = 32943;
inline constexpr int Counter = 32944;
inline constexpr int Pulse = 32946;
inline constexpr int Light = 32951;
inline constexpr int DataAssign = 32958;
inline constexpr int QueuePick = 32974;
inline constexpr int QueueRecord = 32975;
inline constexpr int Struct = 32976;
inline constexpr int Spell = 32989;
inline constexpr int Triangle = 32990;
inline constexpr int ATriangle = 32991;
inline constexpr int ExponentPow = 32992;
inline constexpr int ExponentSqrt = 32993;
inline constexpr int Beep = 32995;
inline constexpr int Lcd = 32996;
inline constexpr int QueueLocate = 33012;
inline constexpr int DatalocationInput = 33020;
inline constexpr int For = 33019;
inline constexpr int CharacterInput = 32780;
inline constexpr int Log = 32781;
inline constexpr int ComSend = 32785;
inline constexpr int ConvertEx = 32833;
inline constexpr int Benchmark = 32836;
inline constexpr int QueueSearch = 33014;
inline constexpr int Code = 33024;
inline constexpr int AnimalRotate = 33025;
inline constexpr int IOExport = 32872;
inline constexpr int IOImport = 32885;
} // namespace StatementType

} // namespace records

VELT_API_END
