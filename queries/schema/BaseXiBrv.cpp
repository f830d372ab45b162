#include "queries/schema/BaseXiBrv.h"

#include "data/settings/ParametresBrv_AbsenceEleve.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Brevet.h"
#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Contact.h"
#include "data/settings/ParametresBrv_DEP.h"
#include "data/settings/ParametresBrv_ExportNotanet.h"
#include "data/settings/ParametresBrv_GEP.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/settings/ParametresBrv_Identite.h"
#include "data/settings/ParametresBrv_ImportTexte.h"
#include "data/settings/ParametresBrv_Impression.h"
#include "data/settings/ParametresBrv_Kelvora.h"
#include "data/settings/ParametresBrv_Libelle.h"
#include "data/settings/ParametresBrv_Monoposte.h"
#include "data/settings/ParametresBrv_Notation.h"
#include "data/settings/ParametresBrv_Previsionnel.h"
#include "data/settings/ParametresBrv_Propriete.h"
#include "data/settings/ParametresBrv_Ressources.h"
#include "data/settings/ParametresBrv_Site.h"
#include "data/settings/ParametresBrv_Statistiques.h"
#include "data/settings/ParametresBrv_TachesAuto.h"
#include "data/settings/ReinitialisationParametres.h"
#include "data/xi/XiClientServeur.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"
#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>

TLX_CLASS_IMPL(TBaseXiBrv)
TLX_CLASS_IMPL(TBaseXiTlx)

void TBaseXiBrv::CreerParametres() {
    for (const TEntreeParametres& entree : SchemaParametresBrv())
        if (entree.Creer) AjouterParametres(entree.Creer(*this));
    // A new base's blocks start with their defaults.
    ApresVidage();
}

void TBaseXiBrv::CreerTables() {
    for (const TEntreeTable& entree : SchemaTablesBrv())
        if (auto creer = CreationTableBrv(entree)) AjouterTable(creer(*this));
}

void TBaseXiBrv::DeclarerAssociationsGenres() {
    TBaseXi::DeclarerAssociationsGenres();
    DeclarerGenres(*this, SchemaGenresBrv());
}

void TBaseXiBrv::CreerRequetes() {
    TBaseXi::CreerRequetes();
    CreerRequetesDe(SchemaRequetesBrv());
}

void TBaseXiBrv::CreerRequetesVisu() {
    TBaseXi::CreerRequetesVisu();
    CreerRequetesDe(SchemaRequetesVisuBrv());
}

void TBaseXiBrv::CreerRequetesDe(std::span<const TEntreeRequetes> AEntrees) {
    for (const TEntreeRequetes& entree : AEntrees)
        if (entree.Creer) AjouterRequetes(entree.Creer(*this));
}

void TBaseXiBrv::ClassesTablesOrphelines(std::vector<TClass>& AClasses) {
    AClasses.clear();
    for (const char16_t* nom : SchemaTablesAPurgerBrv())
        if (TXiClientServeur_* table = TableDeNomClasse(*this, nom)) AClasses.push_back(table->ClassType());
}

std::vector<String> TBaseXiBrv::ReferencesAPurgerManquantes() const {
    std::vector<String> manquantes;
    for (const TReferenceAPurger& reference : SchemaReferencesAPurgerBrv()) {
        const String nom(reference.Referencante);
        if (!TableDeNomClasse(*this, nom) && std::find(manquantes.begin(), manquantes.end(), nom) == manquantes.end())
            manquantes.push_back(nom);
    }
    return manquantes;
}

void TBaseXiBrv::ApresVidage() {
    TypeParametresGrilleNouvelleBase grille;
    grille.InitSelonPays();
    ReinitialiserParametres(grille);
}

void TBaseXiBrv::ReinitialiserParametres(const TypeParametresGrilleNouvelleBase& AGrille) {
    TypeBlocsParametres blocs;
    blocs.AbsenceEleve = FParametresAbsenceEleve;
    blocs.Brevet = FParametresBrevet;
    blocs.Contact = FParametresContact;
    blocs.DEP = FParametresDEP;
    blocs.ExportNotanet = FParametresExportNotanet;
    blocs.GEP = FParametresGEP;
    blocs.Grille = FParametresGrille;
    blocs.Annee = FParametresAnnee;
    blocs.Calculateur = FParametresCalculateur;
    blocs.Configuration = FParametresConfiguration;
    blocs.Identite = FParametresIdentite;
    blocs.Impression = FParametresImpression;
    blocs.Libelle = FParametresLibelle;
    blocs.Monoposte = FParametresMonoposte;
    blocs.Notation = FParametresNotation;
    blocs.Previsionnel = FParametresPrevisionnel;
    blocs.Kelvora = FParametresKelvora;
    blocs.Propriete = FParametresPropriete;
    blocs.Ressources = FParametresRessources;
    blocs.Site = FParametresSite;
    blocs.Statistiques = FParametresStatistiques;
    blocs.TachesAuto = FParametresTachesAuto;
    ::ReinitialiserParametres(blocs, AGrille);
    // This program's own block, after the product's: an emptied base no longer counts its
    // weightings in sixtieths.
    if (FParametresImportTexte) FParametresImportTexte->InitialiserValeurs();
}

TXiClientServeur_* TBaseXiBrv::GetTableRessource(TypeGenreRessource AGenre) const {
    return AssocGenre()->TableDuGenre(TypeInfo<TypeGenreRessource>(), AGenre);
}

TXiClientServeur_* TBaseXiBrv::GetTableArticleDispo(TypeGenreArticleDispo AGenre) const {
    return AssocGenre()->TableDuGenre(TypeInfo<TypeGenreArticleDispo>(), AGenre);
}

TXiClientServeur_* TBaseXiBrv::GetTableRessourceEx(TypeGenreRessourceEx AGenre) const {
    return AssocGenre()->TableDuGenre(TypeInfo<TypeGenreRessourceEx>(), AGenre);
}

TXiClientServeur_* TBaseXiBrv::GetTableFamille(TypeGenreFamille AGenre) const {
    return AssocGenre()->TableDuGenre(TypeInfo<TypeGenreFamille>(), AGenre);
}

TXiClientServeur_* TBaseXiBrv::GetTableParticipantConseil(TypeParticipantConseil AGenre) const {
    return AssocGenre()->TableDuGenre(TypeInfo<TypeParticipantConseil>(), AGenre);
}

TXiClientServeur_* TBaseXiBrv::GetTableConvocationConseil(TypeGenreConvocationConseil AGenre) const {
    return AssocGenre()->TableDuGenre(TypeInfo<TypeGenreConvocationConseil>(), AGenre);
}

TXiClientServeur_* TBaseXiBrv::GetTableRencontre(TypeGenreRencontre AGenre) const {
    return AssocGenre()->TableDuGenre(TypeInfo<TypeGenreRencontre>(), AGenre);
}

TClass TBaseXiBrv::ClasseTableRessource(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case Groupe: return ClassOf<TXiGroupe>();
    case Classe: return ClassOf<TXiClasse>();
    case PartieDivision: return ClassOf<TXiPartieDeClasse>();
    case Salle: return ClassOf<TXiSalle>();
    default: return ClassOf<TXiProfesseur>();
    }
}

TClass TBaseXiBrv::ClasseTableArticleDispo(TypeGenreArticleDispo AGenre) {
    switch (AGenre) {
    case GA_Professeur: return ClassOf<TXiProfesseur>();
    case GA_Classe: return ClassOf<TXiClasse>();
    case GA_Salle: return ClassOf<TXiSalle>();
    case GA_Cours: return ClassOf<TXiCours>();
    }
    return nullptr;
}

TClass TBaseXiBrv::ClasseTableFamille(TypeGenreFamille AGenre) {
    switch (TypeGenreFamille(uint8_t(AGenre) & 0x7F)) {
    case FAM_Classe: return ClassOf<TXiClasse>();
    case FAM_Eleve: return ClassOf<TXiEleve>();
    case FAM_Matiere: return ClassOf<TXiMatiere>();
    case FAM_Professeur: return ClassOf<TXiProfesseur>();
    case FAM_Groupe: return ClassOf<TXiGroupe>();
    case FAM_Salle: return ClassOf<TXiSalle>();
    case FAM_Cours: return ClassOf<TXiCours>();
    default: return nullptr;
    }
}

// The staff table has no class here: the merge translates no staff number by this genre.
TClass TBaseXiBrv::ClasseTableRessourceEx(TypeGenreRessourceEx AGenre) {
    switch (AGenre) {
    case ProfesseurEx: return ClassOf<TXiProfesseur>();
    case GroupeEx: return ClassOf<TXiGroupe>();
    case ClasseEx: return ClassOf<TXiClasse>();
    case PartieEx: return ClassOf<TXiPartieDeClasse>();
    case SalleEx: return ClassOf<TXiSalle>();
    case EleveEx: return ClassOf<TXiEleve>();
    case ResponsableEx: return ClassOf<TXiResponsable>();
    default: return nullptr;
    }
}

TClass TBaseXiBrv::ClasseTableParticipantConseil(TypeParticipantConseil AGenre) {
    switch (AGenre) {
    case PC_Professeur:
        return ClassOf<TXiProfesseur>();
    case PC_Eleve:
        return ClassOf<TXiEleve>();
    case PC_Responsable:
        return ClassOf<TXiResponsable>();
    case PC_Personnel:
        return ClassOf<TXiPersonnel>();
    }
    return nullptr;
}

TClass TBaseXiBrv::ClasseTableConvocationConseil(TypeGenreConvocationConseil AGenre) {
    switch (AGenre) {
    case GCC_President:
    case GCC_AutrePersonnel:
        return ClassOf<TXiPersonnel>();
    case GCC_Eleve:
        return ClassOf<TXiEleve>();
    case GCC_Responsable:
        return ClassOf<TXiResponsable>();
    }
    return nullptr;
}

TClass TBaseXiBrv::ClasseTableRencontre(TypeGenreRencontre AGenre) {
    switch (AGenre) {
    case GR_Session:
        return ClassOf<TXiSessionRencontre>();
    case GR_Professeur:
        return ClassOf<TXiProfesseur>();
    case GR_Responsable:
        return ClassOf<TXiResponsable>();
    case GR_Rencontre:
        return ClassOf<TXiRencontre>();
    case GR_Aucun:
        break;
    }
    return nullptr;
}

void TBaseXiTlx::CreerRequetesVisu() {
    TBaseXiBrv::CreerRequetesVisu();
    CreerRequetesDe(SchemaRequetesVisuTlx());
}

void DeclarerGenres(TBaseXi& ABase, std::span<const TEntreeGenre> AEntrees) {
    for (const TEntreeGenre& entree : AEntrees) {
        if (!entree.Type) continue;
        if (TXiClientServeur_* table = TableDeNomClasse(ABase, entree.Table))
            ABase.AssocGenre()->Declarer(entree.Type, entree.Ordinal, table);
    }
}
