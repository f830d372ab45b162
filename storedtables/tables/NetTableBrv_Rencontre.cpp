#include "storedtables/tables/NetTableBrv_Rencontre.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/meetings/TableBrv_RelationRencontreMatiere.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

TLX_CLASS_IMPL(TNetSessionRencontre)
TLX_CLASS_IMPL(TNetSessionRencontreTlxAvant2200)
TLX_CLASS_IMPL(TNetSessionRencontreTlxAvantBrivel)
TLX_CLASS_IMPL(TNetRencontre)
TLX_CLASS_IMPL(TNetRencontreTlxAvant2200)
TLX_CLASS_IMPL(TNetRencontreTlxAvantBrivel)
TLX_CLASS_IMPL(TConvertisseurRencontreMatiereTlxAvantBrivel)

namespace {

// The fields every layout of a session holds but its label and the two choices.
template <class TypeNet>
void SessionRencontreVersArticle(TNetXi* ANetTable, const TypeNet& AStocke, TypeSessionRencontre& AArticle,
                                 ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Jour = AStocke.Jour;
    AArticle.DebutSession = AStocke.DebutSession;
    AArticle.Duree = AStocke.Duree;
    AArticle.NumeroPeriodeCalendrier =
        LireReference(ANetTable, TableDeBase<TXiPeriodeCalendrier>(ANetTable), AStocke.IdentPeriode, true, AErreur);
    AArticle.DureeRencontreParDefaut = AStocke.DureeRencontreParDefaut;
    AArticle.DureeInterRencontresProfesseurs = AStocke.DureeInterRencontresProfesseurs;
    AArticle.DureeInterRencontresResponsables = AStocke.DureeInterRencontresResponsables;
    AArticle.DoublerDureeRencontreParDefaut = AStocke.DoublerDureeRencontreParDefaut;
}

// The fields every layout of a meeting holds; the room and the class are not read.
template <class TypeNet>
void RencontreVersArticle(TNetXi* ANetTable, const TypeNet& AStocke, TypeRencontre& AArticle,
                          ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroSessionRencontre = LireReference(ANetTable, TableDeBase<TXiSessionRencontre>(ANetTable),
                                                    AStocke.IdentSessionRencontre, true, AErreur);
    AArticle.NumeroEleve =
        LireReference(ANetTable, TableDeBase<TXiEleve>(ANetTable), AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroProfesseur =
        LireReference(ANetTable, TableDeBase<TXiProfesseur>(ANetTable), AStocke.IdentProfesseur, true, AErreur);
    AArticle.Place = AStocke.Place;
    AArticle.Duree = AStocke.Duree;
    AArticle.Etat = AStocke.Etat;
    AArticle.MeilleurePlace = AStocke.MeilleurePlace;
    AArticle.NonUrgence = AStocke.NonUrgence;
    AArticle.VoeuEleve = AStocke.VoeuEleve;
    AArticle.VoeuProfesseur = AStocke.VoeuProfesseur;
    AArticle.EstIndispensable = AStocke.EstIndispensable;
    AArticle.CreationManuelle = AStocke.CreationManuelle;
}

} // namespace

// Sessions ---------------------------------------------------------------------------------------

void TNetSessionRencontre::StockeVersArticle(const TypeNetSessionRencontre& AStocke, TypeSessionRencontre& AArticle,
                                             uint8_t, ComPtr<IResultat>& AErreur) {
    SessionRencontreVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.Libelle = AStocke.Libelle;
    AArticle.AvecCoursExceptionnels = AStocke.AvecCoursExceptionnels;
    AArticle.ChoixMatiereRencontre = AStocke.ChoixMatiereRencontre;
    AArticle.ChoixClasseRencontre = AStocke.ChoixClasseRencontre;
}

void TNetSessionRencontre::ArticleVersStocke(const TypeSessionRencontre& AArticle, TypeNetSessionRencontre& AStocke,
                                             uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetSessionRencontre{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.Jour = AArticle.Jour;
    AStocke.DebutSession = AArticle.DebutSession;
    AStocke.Duree = AArticle.Duree;
    AStocke.IdentPeriode =
        EcrireReference(Net(), TableDeBase<TXiPeriodeCalendrier>(Net()), AArticle.NumeroPeriodeCalendrier, true, AErreur);
    AStocke.DureeRencontreParDefaut = AArticle.DureeRencontreParDefaut;
    AStocke.DureeInterRencontresProfesseurs = AArticle.DureeInterRencontresProfesseurs;
    AStocke.DureeInterRencontresResponsables = AArticle.DureeInterRencontresResponsables;
    AStocke.DoublerDureeRencontreParDefaut = AArticle.DoublerDureeRencontreParDefaut;
    AStocke.AvecCoursExceptionnels = AArticle.AvecCoursExceptionnels;
    AStocke.ChoixMatiereRencontre = AArticle.ChoixMatiereRencontre;
    AStocke.ChoixClasseRencontre = AArticle.ChoixClasseRencontre;
}

void TNetSessionRencontreTlxAvant2200::StockeVersArticle(const TypeNetSessionRencontreTlxAvant2200& AStocke,
                                                         TypeSessionRencontre& AArticle, uint8_t,
                                                         ComPtr<IResultat>& AErreur) {
    SessionRencontreVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.Libelle = AStocke.Libelle;
    AArticle.AvecCoursExceptionnels = true;
    AArticle.ChoixMatiereRencontre = AStocke.ChoixMatiereRencontre;
    AArticle.ChoixClasseRencontre = GCCR_SelonContexte;
}

void TNetSessionRencontreTlxAvantBrivel::StockeVersArticle(const TypeNetSessionRencontreTlxAvantBrivel& AStocke,
                                                           TypeSessionRencontre& AArticle, uint8_t,
                                                           ComPtr<IResultat>& AErreur) {
    SessionRencontreVersArticle(Net(), AStocke, AArticle, AErreur);
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.AvecCoursExceptionnels = true;
    AArticle.ChoixMatiereRencontre = GCMR_LaPlusEnseignee;
    AArticle.ChoixClasseRencontre = GCCR_SelonContexte;
}

// Meetings ---------------------------------------------------------------------------------------

void TNetRencontre::StockeVersArticle(const TypeNetRencontre& AStocke, TypeRencontre& AArticle, uint8_t,
                                      ComPtr<IResultat>& AErreur) {
    RencontreVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetRencontre::ArticleVersStocke(const TypeRencontre& AArticle, TypeNetRencontre& AStocke, uint8_t, uint32_t,
                                      ComPtr<IResultat>& AErreur) {
    AStocke = TypeNetRencontre{};
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentSessionRencontre =
        EcrireReference(Net(), TableDeBase<TXiSessionRencontre>(Net()), AArticle.NumeroSessionRencontre, true, AErreur);
    AStocke.IdentEleve = EcrireReference(Net(), TableDeBase<TXiEleve>(Net()), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentProfesseur =
        EcrireReference(Net(), TableDeBase<TXiProfesseur>(Net()), AArticle.NumeroProfesseur, true, AErreur);
    AStocke.IdentSalle = 0;
    AStocke.Place = AArticle.Place;
    AStocke.Duree = AArticle.Duree;
    AStocke.Etat = AArticle.Etat;
    AStocke.MeilleurePlace = AArticle.MeilleurePlace;
    AStocke.NonUrgence = AArticle.NonUrgence;
    AStocke.VoeuEleve = AArticle.VoeuEleve;
    AStocke.VoeuProfesseur = AArticle.VoeuProfesseur;
    AStocke.EstIndispensable = AArticle.EstIndispensable;
    AStocke.CreationManuelle = AArticle.CreationManuelle;
}

void TNetRencontreTlxAvant2200::StockeVersArticle(const TypeNetRencontreTlxAvant2200& AStocke,
                                                  TypeRencontre& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    RencontreVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetRencontreTlxAvantBrivel::StockeVersArticle(const TypeNetRencontreTlxAvantBrivel& AStocke,
                                                    TypeRencontre& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    RencontreVersArticle(Net(), AStocke, AArticle, AErreur);
    // An unknown subject is dropped without a word: the meeting itself does not need one.
    TXiMatiere* matieres = TableDeBase<TXiMatiere>(Net());
    const uint32_t matiere = matieres ? matieres->NumeroDeIdent(AStocke.IdentMatiere) : 0;
    if (matiere == 0) return;
    TDictionnaireConvertisseurs* dictionnaire = DictionnaireConvertisseurs();
    auto* convertisseur = dictionnaire ? dynamic_cast<TConvertisseurRencontreMatiereTlxAvantBrivel*>(
                                             dictionnaire->Get(TConvertisseurRencontreMatiereTlxAvantBrivel::Nom))
                                       : nullptr;
    if (convertisseur)
        convertisseur->Ajouter(AStocke.Ident, {matiere, AStocke.MatiereModifieeParUtilisateur ? matiere : 0});
}

// The subject links of older meetings ------------------------------------------------------------

std::vector<std::pair<uint32_t, TypeNouvelleRelationRencontreMatiere>>
TConvertisseurRencontreMatiereTlxAvantBrivel::LiensDesRencontres() const {
    std::vector<std::pair<uint32_t, TypeNouvelleRelationRencontreMatiere>> liens;
    auto* rencontres = FBaseXi ? FBaseXi->GetTableDeClasse<TXiRencontre>() : nullptr;
    if (!rencontres) return liens;
    for (const auto& [ident, lien] : FLiens)
        if (const uint32_t rencontre = rencontres->NumeroDeIdent(ident)) liens.emplace_back(rencontre, lien);
    return liens;
}

namespace {
TypeCreationLienRencontreMatiere& CreationLienRencontreMatiere() {
    static TypeCreationLienRencontreMatiere creation = nullptr;
    return creation;
}
} // namespace

void InstallerCreationLienRencontreMatiere(TypeCreationLienRencontreMatiere ACreation) {
    CreationLienRencontreMatiere() = ACreation;
}

void TConvertisseurRencontreMatiereTlxAvantBrivel::TraiterPostLecture(ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    auto* liens = FBaseXi ? FBaseXi->GetTableDeClasse<TXiRelationRencontreMatiere>() : nullptr;
    if (!liens) return;
    ComPtr<IInterface> service;
    if (CreationLienRencontreMatiere() && FBaseXi->ListeServices())
        FBaseXi->ListeServices()->GetService(IIDServiceLiensRencontreMatiereStocke, service);
    // A link refused is missing, the next one follows.
    for (const auto& [rencontre, lien] : LiensDesRencontres()) {
        TypeRelationRencontreMatiere ligne;
        liens->RemplirArticleDefaut(ligne);
        ligne.NumeroRencontre = rencontre;
        ligne.NumeroMatiere = lien.NumeroMatiere;
        ligne.NumeroMatiereUtilisateur = lien.NumeroMatiereUtilisateur;
        try {
            if (service)
                CreationLienRencontreMatiere()(service.get(), ligne);
            else
                liens->CreerArticle(ligne);
        } catch (const Exception&) {
        }
    }
}

// Factories --------------------------------------------------------------------------------------

TNetXi* TInstanciateurSessionRencontre::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetSessionRencontre::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetSessionRencontreTlxAvantBrivel::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetSessionRencontreTlxAvant2200::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiSessionRencontre>(), u"SESSIONRENCONTRE",
                           base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
}

TNetXi* TInstanciateurRencontre::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetRencontre::ClassInfo;
    const bool avantBrivel = base.ProduitAvant(PVQ_TLX, {20});
    if (avantBrivel)
        classe = &TNetRencontreTlxAvantBrivel::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetRencontreTlxAvant2200::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiRencontre>(), u"RENCONTRE",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {20, 0, 0, 0}));
    if (net && avantBrivel)
        if (TDictionnaireConvertisseurs* dictionnaire = ANetBase->DictionnaireConvertisseurs())
            dictionnaire->AjouterConvertisseur(TConvertisseurRencontreMatiereTlxAvantBrivel::Nom,
                                               new TConvertisseurRencontreMatiereTlxAvantBrivel(ANetBase->BaseXi()));
    return net;
}
