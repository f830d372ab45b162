#include "storedtables/tables/NetTableBrv_RelationsRessources.h"

#include "data/persistence/NetBase.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/conversion/OperationsConversionsAnciennes.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_ProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <algorithm>

TLX_CLASS_IMPL(TNetRelationProfesseurPrevisionnel)
TLX_CLASS_IMPL(TNetRelationInspecteurDiscipline)
TLX_CLASS_IMPL(TNetRelationInspecteurDisciplineVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetRelationSalles)
TLX_CLASS_IMPL(TNetRelationAbsenceRessourceProf)
TLX_CLASS_IMPL(TNetRelationPersonnelRessource)
TLX_CLASS_IMPL(TNetRelationProfMetaMatiere)
TLX_CLASS_IMPL(TNetRelationProfesseurEtablissementVS)
TLX_CLASS_IMPL(TNetRelationAssouplissementMatiereRessource)
TLX_CLASS_IMPL(TNetRelationAssouplissementMatiereRessourceTlxAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource)
TLX_CLASS_IMPL(TConvertisseurAjoutRelations)

namespace {

constexpr const char16_t* cRelationsRessourcesInexistante = u"Ressource inexistante";

// A required reference of the net table's rows, read or written.
template <class T>
uint32_t LireLienRessources(TNetXi* ANet, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<T>(ANet), AIdent, true, AErreur);
}
template <class T>
uint32_t EcrireLienRessources(TNetXi* ANet, uint32_t ANumero, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<T>(ANet), ANumero, true, AErreur);
}

TXiClientServeur_* TableRessourceLien(TNetXi* ANetTable, TypeGenreRessource AGenre) {
    auto* base = BaseXiBrvDe(ANetTable->BaseXi());
    return base ? base->GetTableRessource(AGenre) : nullptr;
}

} // namespace

void TNetRelationProfesseurPrevisionnel::StockeVersArticle(const TypeRelationProfesseurPrevisionnel& S,
                                                           TypeRelationProfesseurPrevisionnel& A, uint8_t,
                                                           ComPtr<IResultat>& E) {
    A = {S.Ident, LireLienRessources<TXiProfesseurPrevisionnel>(Net(), S.NumeroPere, E),
         LireLienRessources<TXiProfesseurPrevisionnel>(Net(), S.NumeroFils, E)};
}
void TNetRelationProfesseurPrevisionnel::ArticleVersStocke(const TypeRelationProfesseurPrevisionnel& A,
                                                           TypeRelationProfesseurPrevisionnel& S, uint8_t, uint32_t,
                                                           ComPtr<IResultat>& E) {
    S = {A.Ident, EcrireLienRessources<TXiProfesseurPrevisionnel>(Net(), A.NumeroPere, E),
         EcrireLienRessources<TXiProfesseurPrevisionnel>(Net(), A.NumeroFils, E)};
}

void TNetRelationInspecteurDiscipline::StockeVersArticle(const TypeRelationInspecteurDiscipline& S,
                                                         TypeRelationInspecteurDiscipline& A, uint8_t,
                                                         ComPtr<IResultat>& E) {
    A = {S.Ident, LireLienRessources<TXiInspecteurPedagogique>(Net(), S.NumeroInspecteur, E),
         LireLienRessources<TXiDiscipline>(Net(), S.NumeroDiscipline, E)};
}
void TNetRelationInspecteurDiscipline::ArticleVersStocke(const TypeRelationInspecteurDiscipline& A,
                                                         TypeRelationInspecteurDiscipline& S, uint8_t, uint32_t,
                                                         ComPtr<IResultat>& E) {
    S = {A.Ident, EcrireLienRessources<TXiInspecteurPedagogique>(Net(), A.NumeroInspecteur, E),
         EcrireLienRessources<TXiDiscipline>(Net(), A.NumeroDiscipline, E)};
}
void TNetRelationInspecteurDisciplineVRTAvant12_0_0::StockeVersArticle(const TypeRelationInspecteurDiscipline& S,
                                                                       TypeRelationInspecteurDiscipline& A, uint8_t,
                                                                       ComPtr<IResultat>& E) {
    const uint32_t inspecteur = TranslaterLecture(Net(), u"AgentVrtEnInspecteurPedagogique", S.NumeroInspecteur);
    A = {S.Ident, LireLienRessources<TXiInspecteurPedagogique>(Net(), inspecteur, E),
         LireLienRessources<TXiDiscipline>(Net(), S.NumeroDiscipline, E)};
}

void TNetRelationSalles::StockeVersArticle(const TypeRelationSalles& S, TypeRelationSalles& A, uint8_t,
                                           ComPtr<IResultat>& E) {
    A = {S.Ident, LireLienRessources<TXiSalle>(Net(), S.NumeroGroupe, E),
         LireLienRessources<TXiSalle>(Net(), S.NumeroSalle, E), S.PrioriteSalle};
}
void TNetRelationSalles::ArticleVersStocke(const TypeRelationSalles& A, TypeRelationSalles& S, uint8_t, uint32_t,
                                           ComPtr<IResultat>& E) {
    S = {A.Ident, EcrireLienRessources<TXiSalle>(Net(), A.NumeroGroupe, E),
         EcrireLienRessources<TXiSalle>(Net(), A.NumeroSalle, E), A.PrioriteSalle};
}

void TNetRelationAbsenceRessourceProf::StockeVersArticle(const TypeRelationAbsenceRessourceProf& S,
                                                         TypeRelationAbsenceRessourceProf& A, uint8_t,
                                                         ComPtr<IResultat>& E) {
    A = {S.Ident, LireLienRessources<TXiAbsenceRessource>(Net(), S.NumeroAbsenceRessource, E),
         LireLienRessources<TXiProfesseur>(Net(), S.NumeroProf, E)};
}
void TNetRelationAbsenceRessourceProf::ArticleVersStocke(const TypeRelationAbsenceRessourceProf& A,
                                                         TypeRelationAbsenceRessourceProf& S, uint8_t, uint32_t,
                                                         ComPtr<IResultat>& E) {
    S = {A.Ident, EcrireLienRessources<TXiAbsenceRessource>(Net(), A.NumeroAbsenceRessource, E),
         EcrireLienRessources<TXiProfesseur>(Net(), A.NumeroProf, E)};
}

void TNetRelationPersonnelRessource::StockeVersArticle(const TypeRelationPersonnelRessource& S,
                                                       TypeRelationPersonnelRessource& A, uint8_t,
                                                       ComPtr<IResultat>& E) {
    A.Ident = S.Ident;
    A.NumeroPersonnel = LireLienRessources<TXiPersonnel>(Net(), S.NumeroPersonnel, E);
    A.GenreRessource = S.GenreRessource;
    A.NumeroRessource = 0;
    if (uint8_t(S.GenreRessource) >= NombreGenresRessource)
        ErreurDeserialisationNet(Net(), E, cRelationsRessourcesInexistante);
    else
        A.NumeroRessource = LireReference(Net(), TableRessourceLien(Net(), S.GenreRessource), S.NumeroRessource, true, E);
}
void TNetRelationPersonnelRessource::ArticleVersStocke(const TypeRelationPersonnelRessource& A,
                                                       TypeRelationPersonnelRessource& S, uint8_t, uint32_t,
                                                       ComPtr<IResultat>& E) {
    S.Ident = A.Ident;
    S.NumeroPersonnel = EcrireLienRessources<TXiPersonnel>(Net(), A.NumeroPersonnel, E);
    S.GenreRessource = A.GenreRessource;
    S.NumeroRessource = 0;
    if (uint8_t(A.GenreRessource) >= NombreGenresRessource)
        ErreurSerialisationNet(Net(), E, cRelationsRessourcesInexistante);
    else
        S.NumeroRessource =
            EcrireReference(Net(), TableRessourceLien(Net(), A.GenreRessource), A.NumeroRessource, true, E);
}

TNetXi* TInstanciateurRelationProfesseurPrevisionnel::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationProfesseurPrevisionnel::ClassInfo,
                           ClassOf<TXiRelationProfesseurPrevisionnel>(), u"RELATIONPROFESSEURPREVISIONNEL",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

TNetXi* TInstanciateurRelationInspecteurDiscipline::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {12})
                                    ? &TNetRelationInspecteurDisciplineVRTAvant12_0_0::ClassInfo
                                    : &TNetRelationInspecteurDiscipline::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationInspecteurDiscipline>(),
                           u"RELATIONINSPECTEURDISCIPLINE", base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

TNetXi* TInstanciateurRelationSalles::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationSalles::ClassInfo, ClassOf<TXiRelationSalles>(), u"RELATIONSALLES",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {12, 0, 0, 0}));
}

TNetXi* TInstanciateurRelationAbsenceRessourceProf::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationAbsenceRessourceProf::ClassInfo,
                           ClassOf<TXiRelationAbsenceRessourceProf>(), u"RELATIONABSENCERESSOURCEPROF",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

TNetXi* TInstanciateurRelationPersonnelRessource::Instancier(TNetBase* ANetBase) {
    TNetXi* net = InstancierNetXi(ANetBase, &TNetRelationPersonnelRessource::ClassInfo,
                                  ClassOf<TXiRelationPersonnelRessource>(), u"RELATIONPERSONNELRESSOURCE",
                                  {20, 0, 0, 0});
    if (TypeBaseInstanciee(ANetBase).Avant({21, 0, 0, 0}))
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            dictionnaire->AjouterConvertisseur(TConvertisseurAjoutRelations::Nom,
                                               new TConvertisseurAjoutRelations(ANetBase->BaseXi()));
    return net;
}

namespace {

// Without the base's services: the member's classes made those given, through the table's checked
// writes, the additions first and in ascending order as the service makes them.
void AffecterClassesParTable(TXiRelationPersonnelRessource& ALiens, const std::vector<uint32_t>& AClasses,
                             uint32_t APersonnel) {
    const TypeEnsembleCardinal actuelles = ALiens.RessourcesDuPersonnel(APersonnel, Classe);
    for (uint32_t classe : AClasses) {
        if (actuelles.Contains(classe)) continue;
        try {
            TypeRelationPersonnelRessource lien{};
            ALiens.RemplirArticleDefaut(lien);
            lien.NumeroPersonnel = APersonnel;
            lien.GenreRessource = Classe;
            lien.NumeroRessource = classe;
            ALiens.CreerArticle(lien);
        } catch (const Exception&) {
        }
    }
    for (uint32_t classe : actuelles) {
        if (std::binary_search(AClasses.begin(), AClasses.end(), classe)) continue;
        try {
            ALiens.Supprimer(ALiens.ChercherRelation(APersonnel, Classe, classe));
        } catch (const Exception&) {
        }
    }
}

} // namespace

void TConvertisseurAjoutRelations::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* personnels = FBaseXi ? FBaseXi->GetTableDeClasse<TXiPersonnel>() : nullptr;
    auto* classes = FBaseXi ? FBaseXi->GetTableDeClasse<TXiClasse>() : nullptr;
    auto* liens = FBaseXi ? FBaseXi->GetTableDeClasse<TXiRelationPersonnelRessource>() : nullptr;
    if (!personnels || !classes || !liens) return;
    std::vector<uint32_t> membres;
    personnels->TousLesNumeros(membres);
    std::sort(membres.begin(), membres.end());
    for (uint32_t personnel : membres) {
        std::vector<uint32_t> numeros;
        classes->TousLesNumeros(numeros);
        std::sort(numeros.begin(), numeros.end());
        std::erase(numeros, classes->NumeroClasseVide());
        IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
        if (!services || !services->AffecterRessourcesAuPersonnel(FBaseXi, numeros, Classe, personnel))
            AffecterClassesParTable(*liens, numeros, personnel);
    }
}

// Subject groups of a teacher per level ---------------------------------------------------------

void TNetRelationProfMetaMatiere::StockeVersArticle(const TypeRelationProfMetaMatiere& S,
                                                    TypeRelationProfMetaMatiere& A, uint8_t, ComPtr<IResultat>& E) {
    A = S;
    A.NumeroProfesseur = LireLienRessources<TXiProfesseur>(Net(), S.NumeroProfesseur, E);
    A.NumeroMetaMatiere = LireLienRessources<TXiMetaMatiere>(Net(), S.NumeroMetaMatiere, E);
    A.NumeroNiveau = LireLienRessources<TXiNiveau>(Net(), S.NumeroNiveau, E);
}

void TNetRelationProfMetaMatiere::ArticleVersStocke(const TypeRelationProfMetaMatiere& A,
                                                    TypeRelationProfMetaMatiere& S, uint8_t, uint32_t,
                                                    ComPtr<IResultat>& E) {
    S = A;
    S.NumeroProfesseur = EcrireLienRessources<TXiProfesseur>(Net(), A.NumeroProfesseur, E);
    S.NumeroMetaMatiere = EcrireLienRessources<TXiMetaMatiere>(Net(), A.NumeroMetaMatiere, E);
    S.NumeroNiveau = EcrireLienRessources<TXiNiveau>(Net(), A.NumeroNiveau, E);
}

TNetXi* TInstanciateurRelationProfMetaMatiere::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetRelationProfMetaMatiere::ClassInfo, ClassOf<TXiRelationProfMetaMatiere>(),
                           u"RELATIONPROFMETAMATIERE", base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

// Establishments of a teacher's school-life duties ----------------------------------------------

void TNetRelationProfesseurEtablissementVS::StockeVersArticle(const TypeRelationProfesseurEtablissementVS& S,
                                                              TypeRelationProfesseurEtablissementVS& A, uint8_t,
                                                              ComPtr<IResultat>& E) {
    A.Ident = S.Ident;
    A.NumeroProfesseur = LireLienRessources<TXiProfesseur>(Net(), S.NumeroProfesseur, E);
    A.NumeroEtablissement = LireLienRessources<TXiEtablissement>(Net(), S.NumeroEtablissement, E);
}

void TNetRelationProfesseurEtablissementVS::ArticleVersStocke(const TypeRelationProfesseurEtablissementVS& A,
                                                              TypeRelationProfesseurEtablissementVS& S, uint8_t,
                                                              uint32_t, ComPtr<IResultat>& E) {
    S.Ident = A.Ident;
    S.NumeroProfesseur = EcrireLienRessources<TXiProfesseur>(Net(), A.NumeroProfesseur, E);
    S.NumeroEtablissement = EcrireLienRessources<TXiEtablissement>(Net(), A.NumeroEtablissement, E);
}

TNetXi* TInstanciateurRelationProfesseurEtablissementVS::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRelationProfesseurEtablissementVS::ClassInfo,
                           ClassOf<TXiRelationProfesseurEtablissementVS>(), u"RELATIONPROFESSEURETABLISSEMENTVS",
                           {22, 0, 0, 0});
}

// Relaxations of a subject's constraints for a resource -----------------------------------------

namespace {

// The resource of a relaxation against the table of its kind; a kind beyond names none.
uint32_t LireRessourceAssouplissement(TNetXi* ANet, TypeGenreRessource AGenre, uint32_t AIdent,
                                      ComPtr<IResultat>& E) {
    if (uint8_t(AGenre) >= NombreGenresRessource) {
        ErreurDeserialisationNet(ANet, E, cRelationsRessourcesInexistante);
        return 0;
    }
    return LireReference(ANet, TableRessourceLien(ANet, AGenre), AIdent, true, E);
}

} // namespace

void TNetRelationAssouplissementMatiereRessource::StockeVersArticle(
    const TypeRelationAssouplissementMatiereRessource& S, TypeRelationAssouplissementMatiereRessource& A, uint8_t,
    ComPtr<IResultat>& E) {
    A = S;
    A.NumeroRessource = LireRessourceAssouplissement(Net(), S.GenreRessource, S.NumeroRessource, E);
    A.NumeroMatiere = LireLienRessources<TXiMatiere>(Net(), S.NumeroMatiere, E);
}

void TNetRelationAssouplissementMatiereRessource::ArticleVersStocke(
    const TypeRelationAssouplissementMatiereRessource& A, TypeRelationAssouplissementMatiereRessource& S, uint8_t,
    uint32_t, ComPtr<IResultat>& E) {
    S = A;
    if (uint8_t(A.GenreRessource) >= NombreGenresRessource) {
        S.NumeroRessource = 0;
        ErreurSerialisationNet(Net(), E, cRelationsRessourcesInexistante);
    } else {
        S.NumeroRessource = EcrireReference(Net(), TableRessourceLien(Net(), A.GenreRessource), A.NumeroRessource, true, E);
    }
    S.NumeroMatiere = EcrireLienRessources<TXiMatiere>(Net(), A.NumeroMatiere, E);
}

void TNetRelationAssouplissementMatiereRessourceTlxAvantBrivel::StockeVersArticle(
    const TypeNetRelationAssouplissementMatiereRessourceTlxAvantBrivel& S,
    TypeRelationAssouplissementMatiereRessource& A, uint8_t, ComPtr<IResultat>& E) {
    A.Ident = S.Ident;
    A.Diagnostic = S.Diagnostic;
    A.GenreRessource = S.GenreRessource;
    A.NumeroRessource = LireRessourceAssouplissement(Net(), S.GenreRessource, S.IdentRessource, E);
    A.NumeroMatiere = LireLienRessources<TXiMatiere>(Net(), S.IdentMatiere, E);
    auto* table = dynamic_cast<TXiRelationAssouplissementMatiereRessource*>(Table());
    A.OrigineCreation = table && table->EstRelationVide(A) ? OCRAMR_Vide : OCRAMR_Utilisateur;
}

void TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiRelationAssouplissementMatiereRessource>() : nullptr;
    if (!table) return;
    try {
        table->TrouverOuCreerRelationVide(ARechercheSeule);
    } catch (const Exception&) {
        // The creation was refused: the table keeps the row found, none here.
        table->SetNumeroRelationVide(table->RelationDOrigine(OCRAMR_Vide));
    }
}

TNetXi* TInstanciateurRelationAssouplissementMatiereRessource::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_TLX, {20})
                                    ? &TNetRelationAssouplissementMatiereRessourceTlxAvantBrivel::ClassInfo
                                    : &TNetRelationAssouplissementMatiereRessource::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationAssouplissementMatiereRessource>(),
                                  u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(
        ANetBase, ClassOf<TXiRelationAssouplissementMatiereRessource>(),
        new TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource(ANetBase->BaseXi()));
    return net;
}
