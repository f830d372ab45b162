#pragma once
// The look-ups and texts of the base's mirror of the administration's teachers that the exchange
// needs: a teacher by individual key or by name within an establishment base, the namesakes, single
// fields, and a teacher's name written in a chosen form. The table's own current article is left
// alone: each look-up answers the article it found.

#include "foundation/rtl/String.h"

#include <cstdint>
#include <vector>

class TBaseXiBrv;

namespace echange_national {

class TProfesseurGEP {
public:
    // The teacher of that establishment base whose individual key is AIndividu; 0 when none.
    static uint32_t DeNumeroEtEtablissement(TBaseXiBrv* ABase, const String& AIndividu, uint32_t AEtablissementBase);
    // "M." for 1, "Mme" for 2, "Mlle" for 3, empty otherwise.
    static String StrCivDeSexeSTS(uint32_t ASexe);
    // The teacher's name made of the parts 0 to ADernier of AParties (0 civility, 1 name, 2 first
    // name, 3 the name's initial and ".", 4 the first name's initial and "."), the non-empty ones
    // joined by one blank; empty when the teacher does not exist.
    static String StrNomPrenom(TBaseXiBrv* ABase, uint32_t AProfesseurGEP, const std::vector<int32_t>& AParties,
                               int32_t ADernier);
};

// The first teacher of that establishment base, name and first name; 0 when none.
uint32_t ChercherProfesseurGEPParNomPrenom(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String& ANom,
                                           const String& APrenom);
uint32_t ChercherProfesseurGEPParNumeroIndividu(TBaseXiBrv* ABase, uint32_t AEtablissementBase,
                                                const String& AIndividu);
uint32_t NombreHomonymesProfesseurGEP(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String& ANom,
                                      const String& APrenom);
// Empty when the teacher does not exist; "epp" or "local" for the kind.
String NumeroIndividuProfesseurGEP(TBaseXiBrv* ABase, uint32_t AProfesseurGEP);
String TypeRessourceProfesseurGEP(TBaseXiBrv* ABase, uint32_t AProfesseurGEP);
String FonctionProfesseurGEP(TBaseXiBrv* ABase, uint32_t AProfesseurGEP);

} // namespace echange_national
