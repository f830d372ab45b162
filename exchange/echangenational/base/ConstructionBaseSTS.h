#pragma once
// What the export's exchange tables read from the base to build their records, given as plain
// values (the records and the base's tables cannot meet in one unit). Read only.

#include "foundation/rtl/String.h"

#include <cstdint>
#include <vector>

class TBaseXiBrv;

namespace echange_national::base_sts {

// The allowance types read from the national data that have a code, in the table's order.
struct TTypeAHEExporte {
    uint32_t Numero = 0;
    String Code, Libelle, LibelleLong;
};
std::vector<TTypeAHEExporte> TypesAHEExportes(TBaseXiBrv* ABase);

// Each modality with the code of its national modality, or of the national modality of the
// predefined "CG" one when it has none; a modality with neither is left out.
struct TModaliteExportee {
    uint32_t Numero = 0;
    String CodeNational;
};
std::vector<TModaliteExportee> ModalitesExportees(TBaseXiBrv* ABase);

// The national code of a national subject; empty when none.
String MatriculeMatiereGEP(TBaseXiBrv* ABase, uint32_t AMatiereGEP);

// The rooms but the one that stands for no room, with their names.
struct TSalleExportee {
    uint32_t Numero = 0;
    String Nom;
};
std::vector<TSalleExportee> SallesExportees(TBaseXiBrv* ABase);

// The teachers (reserved ones left out) used in a course sent to the national system, in the
// table's order; with APlusieurs, only uses of the establishment count.
std::vector<uint32_t> ProfesseursExportes(TBaseXiBrv* ABase, uint32_t AEtablissementBase, bool APlusieurs);
void NomPrenomProfesseur(TBaseXiBrv* ABase, uint32_t AProfesseur, String& ANom, String& APrenom);
// The function codes of the establishment's national teachers, each once, in the table's order.
std::vector<String> FonctionsProfesseursGEP(TBaseXiBrv* ABase, uint32_t AEtablissementBase);

// The establishment's classes (reserved ones left out) used in a course sent to the national
// system, in the table's order.
std::vector<uint32_t> ClassesExportees(TBaseXiBrv* ABase, uint32_t AEtablissementBase);
String NomClasse(TBaseXiBrv* ABase, uint32_t AClasse);
// The code of a national division; empty when none.
String NomDivisionGEP(TBaseXiBrv* ABase, uint32_t ADivisionGEP);

// The contracts but the one that stands for no contract, with their codes.
struct TContratExporte {
    uint32_t Numero = 0;
    String Code;
};
std::vector<TContratExporte> ContratsExportes(TBaseXiBrv* ABase);

// The groups used in a course sent (with APlusieurs, with a class of the establishment) that have
// a component, in the table's order.
std::vector<uint32_t> GroupesExportes(TBaseXiBrv* ABase, uint32_t AEtablissementBase, bool APlusieurs);
// The base's principal establishment is private.
bool EtablissementPrincipalPrive(TBaseXiBrv* ABase);
// The group's contract; 0 for none.
uint32_t ContratGroupe(TBaseXiBrv* ABase, uint32_t AGroupe);
// A group's long label in the document: without "'", through ASCII, only letters, digits, blank,
// "-" and "_", at most 20 characters.
String LibelleLongGroupe(const String& ANom);
// The classes of the establishment a group's pupils come from, once per component link: a class
// with its head count, a class part's class with the part's (a negative count is 0).
struct TComposanteGroupe {
    uint32_t Classe = 0;
    uint32_t Effectif = 0;
};
std::vector<TComposanteGroupe> ComposantesDuGroupe(TBaseXiBrv* ABase, uint32_t AGroupe, uint32_t AEtablissementBase);

} // namespace echange_national::base_sts
