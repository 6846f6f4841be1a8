// Whether a fastener may be used at all, and its record completed before a
// connection is verified: options that do not apply to the fastener type
// are switched off, the geometry comes from the size catalogue, the
// strengths from the class or the steel, the preload possibility is
// decided, and inadmissible combinations (sizes, classes, steels, anchor
// strengths, stainless sizes) are reported.  The German national annex
// (the NA_DE switch of the annex in force) admits no bolts of the classes
// 4.8, 5.8 and 6.8, only S235 and S355 steels for pins and only S235 steels
// for rivets.
//
// The same routine serves the input protocol (with list and message boxes)
// and the silent recalculation (neither).  Every inadmissible input is
// reported (input_error_report.h) and makes the result 1, but the record
// is still completed, so the calculation goes on and the list shows the
// failure.
#pragma once

#include <cstdio>

#include "materials/fastener_record.h"

// Brings the record into a consistent state and checks it.
// - Pins: Check_Pin_Material.
// - Rivets: no tapped hole, large width across flats, hole type or fit
//   bolt; the steel's strengths in force for the hole diameter d0 (an own
//   S235 steel takes f_u = 400 N/mm²; the German annex admits only S235
//   steels); the hole diameter must be given.
// - Bolts, injection bolts, anchor bolts: the options of the type (an
//   injection bolt always has a large width across flats and at most an
//   oversized hole, an anchor bolt always a tapped hole and a normal hole;
//   a bolt that is not preloaded has no long slots; the 2-mm clearance only
//   stays with injection bolts); injection and anchor bolts from M12 only;
//   d, Delta d, A, A_s and the head, nut and washer dimensions from the
//   catalogue for sizes 0..11 (M14, M18 and non-standard bolts keep
//   theirs); f_yb, f_ub and the elongation from the class or the anchor
//   steel, own strengths checked (f_ub not below f_yb); classes admitted by
//   type and annex; anchor bolts with f_yb from 235 N/mm² (shear up to
//   640 N/mm², at most 900 N/mm²); stainless bolts up to M39 (50), M24 (70)
//   and M20 (80); preload possible for bolts and injection bolts with a
//   large width across flats of the classes 8.8, 10.9 and 80 (own
//   strengths: f_ub above 700.1 N/mm²) unless countersunk; the reference
//   class (nearest class to own strengths) and size (nearest catalogue
//   diameter to a non-standard d, ties to the smaller); anchor embedment at
//   least 30 mm (M5) or 40 mm.
// List lines are written only with a list, message boxes only with the
// message flag (never in batch mode).  Returns 0, or 1 when an inadmissible
// input was found (also for no record); other types are left as they are
// and give 0.
int Check_Fastener_Admissibility(Fastener_Record* fastener, std::FILE* list, int message_flag);

// Whether the bolt is a high-strength (HV) bolt: of the class 8.8, 10.9 or
// stainless 80, or with own strengths of f_ub above 700.1 N/mm².  Such a
// bolt set has the large width across flats and can be preloaded.
bool Is_High_Strength_Bolt(const Fastener_Record& fastener);

// The strength class a bolt stands for: its class, or with own strengths
// the class whose f_ub is nearest to its own (ties keep the lower), among
// the carbon-steel classes 4.6, 5.6, 6.8, 8.8, 10.9 or, for a stainless
// class, among 50, 70 and 80.  Check_Fastener_Admissibility stores it as
// the record's class; the input check judges the rail's bolts by it.
int Reference_Strength_Class(const Fastener_Record& fastener);

// The pin part of Check_Fastener_Admissibility on its own: no hole type,
// fit bolt or countersink; the steel's strengths in force (own material:
// for the pin diameter, and under the German annex S235 or S355 only;
// "Festigkeitsklasse 4.8" 340/420, "S235J2 + C450" 350/450 N/mm², with a
// note in the list when the annex in force is not the German one); the pin
// diameter must be given; d0 at least the pin diameter.  Nothing for other
// types.  Returns 0, or 1 on an inadmissible input.
int Check_Pin_Material(Fastener_Record* fastener, std::FILE* list, int message_flag);

// Whether the connection checks use their variant rules: never in this
// program.  Returns 0.
int Is_Rule_Variant_Active();
