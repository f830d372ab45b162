#pragma once
// The pupil run of the national data: pupils, guardians and their links taken from the mirror
// tables into the base (after the correspondences and the MEF), the class sizes then refreshed
// from the pupils, and the run's report shown. The pupils and guardians of a structure build go
// through the same steps.
//
//     RecuperationGEP().Mode = {MRG_ImporterEleves, MRG_MettreAJourEleves};
//     const bool abandon = RecupererElevesSIECLE(base, {principal}, enEchec, -1, {});

#include "exchange/nationalbuild/ElevesGEP.h"
#include "foundation/rtl/String.h"

#include <cstdint>
#include <vector>

class TBaseXiBrv;

inline constexpr const char16_t* SQuestionRemplacementEffectifs =
    u"Confirmez-vous le remplacement des effectifs saisis des classes, groupes et parties de classe par ceux de";
inline constexpr const char16_t* SNomSourceEleves = u"SIECLE";

// The switch of a base to managing pupils, once asked (AQuestion) and answered yes; false when
// refused. By default the question goes through MessageSimple (yes headless) and the switch
// through the configuration service; the pupil-management unit takes its place when it is there.
using TBasculeGestionParElevesGEP = bool (*)(TBaseXiBrv* ABase, const String& AQuestion);
bool BasculerGestionParElevesGEP(TBaseXiBrv* ABase, const String& AQuestion);
TBasculeGestionParElevesGEP& BasculeGestionParElevesGEP();

// Pupils, guardians, then (unless the run only refreshes identifiers) the pupil-guardian links and
// the deletion of the guardians left without pupil that are not delegates. The pupils' counts.
TypeComptesElevesGEP ConstruireElevesEtResponsablesGEP(TBaseXiBrv* ABase, TypeOptionsChampsVidesGEP AOptions);

// The pupil run under the run's mode. A base not yet managed per pupil is switched once the
// size-replacement question is answered yes; a no abandons the run before any change (and
// RecuperationGEP().RecuperationAbandonnee tells it). Divisions the correspondences leave without
// class go to the class correspondence table (CorrespondanceClasses.h). The report text, also
// shown titled STitreRapportRecuperationEleves when not empty and kept in
// RecuperationGEP().DernierRapport; empty for an abandoned run.
String RecupererDonneesEleves(TBaseXiBrv* ABase, const std::vector<String>& AElevesEnEchec, int32_t ADernierEnEchec,
                              TypeOptionsChampsVidesGEP AOptions);

// The pupil-file entry: the run over the establishments given, behind the wait window "Traduction
// des fichiers SIECLE". Whether the run was abandoned.
bool RecupererElevesSIECLE(TBaseXiBrv* ABase, const std::vector<uint32_t>& AEtablissements,
                           const std::vector<String>& AElevesEnEchec, int32_t ADernierEnEchec,
                           TypeOptionsChampsVidesGEP AOptions);
