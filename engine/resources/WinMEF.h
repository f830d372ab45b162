#pragma once
// Helpers on the courses of study (MEF) of the current base (BaseXiMoteur) and their links with
// classes. The lookups and walks leave their article current, as the imports expect.

#include "foundation/rtl/String.h"

#include <cstdint>
#include <vector>

class TBaseXiBrv;

// Sets the window's codes (or long label) and searches that key; True on an exact match.
bool ChercherMEFParCodes(const String& ACode, const String& ACode2);
bool ChercherMEFParLibelleLong(const String& ALibelleLong);

// Called with the base and the caller's data; a non-zero result stops the walk.
using TypeCallbackMEF = int32_t (*)(TBaseXiBrv* ABase, void* AData);
// For each class-MEF link of the class, in key order, the link and its MEF made current and the
// callback called; the first non-zero result (0 otherwise). The current link and MEF are put back.
int32_t ParcourirMEFsDeLaClasse(uint32_t ANumeroClasse, TypeCallbackMEF ACallback, void* AData);
// The same for the current class.
int32_t ParcourirMEFsDeLaClasseCourante(TypeCallbackMEF ACallback, void* AData);
// Walk callback: adds the current MEF's number to the TypeEnsembleCardinal given as data.
int32_t AjouterMEFCourant(TBaseXiBrv* ABase, void* AData);

class TMEF {
public:
    TMEF() = delete;

    // (long label, MEF number) in the order of the long-label key.
    static std::vector<std::pair<String, uint32_t>> RemplirListeFormations();
    // The MEFs linked to the class, in the order of the class-MEF links.
    static std::vector<uint32_t> Liste_DeClasse(uint32_t ANumeroClasse);
    static int32_t NbMEFs_DeClasse(uint32_t ANumeroClasse);
    static bool MEFSansClasse(uint32_t ANumeroMEF);
    // 0 for a missing MEF.
    static uint32_t EffectifMEF(uint32_t ANumeroMEF);
    // Empty for a missing MEF.
    static String StrCodeMEF(uint32_t ANumeroMEF);
    static String StrCode2MEF(uint32_t ANumeroMEF);
    static String StrLibelleLongMEF(uint32_t ANumeroMEF);
    // "-" when the head count per class is 0.
    static String StrEffectifParClasseMEF(uint32_t ANumeroMEF);
    static String StrEffectifMEFMEF(uint32_t ANumeroMEF);
};
