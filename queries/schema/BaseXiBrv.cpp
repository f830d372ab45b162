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
}

TXiClientServeur_* TBaseXiBrv::GetTableRessource(TypeGenreRessource AGenre) const {
    return AssocGenre()->TableDuGenre(TypeInfo<TypeGenreRessource>(), AGenre);
}

TXiClientServeur_* TBaseXiBrv::GetTableArticleDispo(TypeGenreArticleDispo AGenre) const {
    return AssocGenre()->TableDuGenre(TypeInfo<TypeGenreArticleDispo>(), AGenre);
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
