#pragma once
// Texts that describe an establishment of a base, used by the export windows: each takes the
// number of an establishment (an article of the establishment table) and gives an empty text
// when the establishment, or what the text needs, is missing.

#include "foundation/rtl/String.h"

#include <cstdint>

class TBaseXiBrv;

// The label of the establishment's kind.
String LibelleGenreEtablissement(TBaseXiBrv& ABase, uint32_t AEtablissement);
// The date of the last national pupil files read for it, in that format; empty when never read.
String DateFichiersSconetEtablissement(TBaseXiBrv& ABase, uint32_t AEtablissement, const String& AFormat);
// The folder of its marks-product export.
String CheminExportationVarentaEtablissement(TBaseXiBrv& ABase, uint32_t AEtablissement);
// "<kind> <name> - <number>".
String NomCompletEtablissement(TBaseXiBrv& ABase, uint32_t AEtablissement);
