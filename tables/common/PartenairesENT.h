#pragma once
// The fixed table of the partners that receive exports towards digital workspaces: for each
// value of TypeSocleEntPartenaire, whether it is declared, the name shown to users, the
// recipient name and public key used by the encrypted export container, the departments it
// serves and its export option.
//
// The recipients' public keys are the partners' own; the program sets them at start-up
// (DefinirClePartenaire). Until then a partner's key is zero.

#include "data/valuetypes/DestinataireExport.h"
#include "data/valuetypes/SocleEntPartenaire.h"
#include "foundation/collections/EnsembleDe.h"

#include <array>
#include <vector>


struct TypeInfosPartenaireENT {
    TypeSocleEntPartenaire SocleEntPartenaire;
    String StrNomAffiche;
    bool Activable; // it has a recipient
};
using TypeTabInfosPartenaireENT = std::vector<TypeInfosPartenaireENT>;

// The partner's recipient; True for TSEP_VELTRANE and TSEP_VARENTA, and for the others when
// declared with a recipient name.
bool InfosDestinataireExport(TypeSocleEntPartenaire APartenaire, TypeInfosDestinataireExport& AInfos);
// The declared partners with a shown name, in table order (TSEP_Aucun first, not activable).
void ListePartenairesENT(TypeTabInfosPartenaireENT& AListe);
// The partner's department codes, sorted; True when there is at least one.
bool DepartementsPartenaire(TypeSocleEntPartenaire APartenaire, TypeEnsembleString& ADepartements);
bool OptionExportPartenaire(TypeSocleEntPartenaire APartenaire);
// Sets the recipient's public key of a partner.
void DefinirClePartenaire(TypeSocleEntPartenaire APartenaire, const TypeEntierRsa2048& AExposant,
                          const TypeEntierRsa2048& AModulo);
