// A value and the limit it is held against, written so that the relation the
// list line states between them reads true.
//
// A refusal, a correction or a thickness band states a relation: "t = 0.0 mm
// < 0.1 mm", "a_o = 2.95 mm < 3.0 mm", "t = 40.001 mm ... für 40 < t ≤ 80
// mm".  Rounded to the line's own digits the two numbers can read as the
// opposite of what the check found ("0.1 mm ≤ 0.1 mm" for 0.05 mm, "40.0 mm"
// in the band above 40 mm).  The line's own digits stay wherever they already
// read true; only where they do not, the value takes the further digits that
// make it so.  The limit is written as the check applies it ("0.1", never
// "0" for 0.1 mm) when a few decimals state it exactly; a computed limit
// that no few decimals state keeps its own digits and takes further ones
// with the value.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// The relation a line states from the value to its limit.
enum class List_Relation { less, less_equal, greater, greater_equal };

// Decimals of the value and of the limit.
struct Relation_Decimals {
  int value;
  int limit;
};

// The decimals that write value and limit so that "value <relation> limit"
// holds between the written numbers, and the written numbers are equal only
// where the two are (within 1e-9 of the limit's size): the line's own
// decimals (value_decimals, limit_decimals) where they do, else the fewest
// further ones, at most 9.  The limit keeps the fewest decimals from its
// own up to 3 that state it (within 1e-6 of its size and a thousandth of
// the last digit: 0.1, not "0"; a computed 568.78797 not as 568.788), and
// takes further ones with the value only where none state it or none of the
// value's read true against it.  Where no decimals show the two apart within the
// relation (a value that the check took within its tolerance, "40.0005 mm"
// in the band "t ≤ 40 mm"), the fewest that keep the relation.  The line's
// own decimals for a value or limit that is not finite or is written in the
// exponent form (LIST_FIXED_POINT_LIMIT), and where no decimals make the
// relation hold.
Relation_Decimals Decimals_Against_Limit(double value, List_Relation relation, double limit, int value_decimals,
                                         int limit_decimals);

// The two numbers written with Decimals_Against_Limit ("%.*f"; the exponent
// form from LIST_FIXED_POINT_LIMIT on, as the list writes such numbers).  A
// number that reads 0 is written without a minus sign ("0.0", never "-0.0").
struct Relation_Texts {
  std::string value;
  std::string limit;
};
Relation_Texts Format_Against_Limit(double value, List_Relation relation, double limit, int value_decimals,
                                    int limit_decimals);

// The relation's sign in list text: "<", "≤" (0xF3), ">", "≥" (0xF2).
const char* List_Relation_Sign(List_Relation relation);

// The relation a line states between a value and its limit, found from the
// two (equal within 1e-9 of the limit's size, at least 1, as above): "<"
// below, ">" above, and at the limit "≤" (Relation_Le) or "≥"
// (Relation_Ge).  A value or limit that is not finite (a calculation gone
// wrong) gives the failing side: ">" for Relation_Le, "<" for Relation_Ge.
List_Relation Relation_Le(double value, double limit);
List_Relation Relation_Ge(double value, double limit);

// The relation a check's line states between a value and the minimum it
// must reach, in agreement with the check's verdict `kept`, which may take a
// value just below the minimum within the check's tolerance: "<" where not
// kept; where kept, the relation found (Relation_Le, or Relation_Ge with
// ge_style), and "≥" where that would read "<" (the check took the value as
// the minimum).
List_Relation Minimum_Relation(double value, double minimum, bool kept, bool ge_style);
// The same for a maximum the value must not exceed: ">" where not kept;
// where kept, the relation found, and "≤" where that would read ">".
List_Relation Maximum_Relation(double value, double maximum, bool kept, bool ge_style);

// The decimals that write a value so that a value below the precision of
// the line's own decimals shows what it is: one that is not 0 (within 1e-9)
// and below one unit of the last decimal (0.05 mm with one decimal, which
// "%.1lf" writes "0.1", the unit itself; 0.04 mm, written "0.0") takes the
// fewest further decimals that state it, up to its third significant digit
// ("0.05", "0.099", "0.0009" -- never "0.001", the next unit --, 1/30 as
// "0.0333"), and more, at most 9, where those would not show it apart from
// 0 and below the unit.  Any other value keeps the line's own.  A
// line that states a value as entered (its echo, its refusal, its
// correction) writes it so; a computed value keeps its line's decimals.
int Decimals_Showing_Value(double value, int decimals);

// A further relation a value keeps wherever a line writes it: a weld
// throat the run took as above the 0.1 mm of no weld is written "0.11",
// never "0.1", also in a line that holds it against 3 mm.
struct Kept_Relation {
  List_Relation relation;
  double limit;
};

// The decimals, from value_decimals on, that write the value so that each
// of the relations given that the value holds (compared as they stand)
// reads true against its limit as Decimals_Against_Limit states it: the
// most that any of them takes.  A relation the value does not hold adds
// none.
int Decimals_Keeping_Relations(double value, std::initializer_list<Kept_Relation> kept, int value_decimals);

// The decimals, from decimals on up to 3, that state the value within
// 1e-6 of its size and a thousandth of the last digit (12.35 as "12.35",
// 27.0000005 as "27.0"); decimals where none up to 3 does.  A value
// entered is written so where a line names it as entered.
int Decimals_Stating_Value(double value, int decimals);

// The decimals, from decimals on, that echo a value entered (a line that
// names it as it stands, not against a limit): the fewest up to the six of
// a position file that state it within 1e-9 of its size, at least 1 (a
// clearance of 2.04 mm as "2.04", 2.0009 mm as
// "2.0009", never "2.0" or "2.001" beside a normal hole's 2.0 and its bound
// 2.001; a reading's noise 2.0000000001 as "2.0"), else six; a value below
// the precision of those as Decimals_Showing_Value shows it.
int Decimals_Echoing_Value(double value, int decimals);

// The number as the fewest decimals up to 3 state it within 1e-6 of its
// size and a thousandth of the last digit, as a limit is written above (a
// radius of 27 mm read in single precision, 27.0000005 mm, is 27.0); the
// number itself where none does.
double Stated_Value(double value);

// A value formed of operands (a lever arm m = (b - t)/2 - 0.8·s - n) and
// written against its limit, with the operands it is formed of: the value by
// Format_Against_Limit, each operand with the fewest decimals from
// operand_decimals on that give the value again, no more than state the
// operand (within 1e-9 of its size): the value formed of the operands as
// written reads as the value written, on the same side of the limit (4.2426
// mm and 150.6059 mm would give +0.00002 mm for an m of -0.00001 mm;
// 4.24264 mm gives it).  Where no decimals up to 9 give it, the fewest that
// keep its side of the limit; else the line's own.  form computes the value
// from operands in the order given.
struct Formed_Texts {
  std::string value;
  std::vector<std::string> operands;
};
Formed_Texts Format_Formed_Against_Limit(const std::function<double(const std::vector<double>&)>& form,
                                         const std::vector<double>& operands, List_Relation relation, double limit,
                                         int value_decimals, int limit_decimals, int operand_decimals);

// Value, sign and limit of one line, the numbers by Format_Against_Limit.
struct Relation_Line {
  std::string value;
  const char* sign;
  std::string limit;
};
Relation_Line Format_Relation(double value, List_Relation relation, double limit, int value_decimals,
                              int limit_decimals);
