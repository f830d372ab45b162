#include "storedtables/tables/NetTableBrv_RelationsElevesVrtAnciennes.h"

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/ExceptionNet.h"
#include "data/persistence/NetBase.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/conversion/ConvertisseurRelationGroupeEleveVRTAvant22.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "storedtables/pattern/LoginsLecture.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"

TLX_CLASS_IMPL(TXiRelationClasseEleveVrtAvantBrivel)
TLX_CLASS_IMPL(TNetRelationClasseEleveVRTAvant12_0_0)
TLX_CLASS_IMPL(TNetRelationClasseEleveVRTAvantBrivel)
TLX_CLASS_IMPL(TXiRelationGroupeEleveVrtAvantBrivel)
TLX_CLASS_IMPL(TNetRelationGroupeEleveVRTAvantBrivel)

namespace {

template <class C>
C* Separateur(TNetXi* ANet, const char16_t* ANom) {
    TDictionnaireConvertisseurs* dictionnaire = ANet->DictionnaireConvertisseurs();
    return dictionnaire ? dynamic_cast<C*>(dictionnaire->Get(ANom)) : nullptr;
}

// The row inserted as it stands under its own ident (the counter moved past it, so that no later
// creation takes that ident); 0 when the table refuses it.
template <class T>
uint32_t InsererSousSonIdent(TXiClientServeur<T>& ATable, const T& ARecord) {
    const uint32_t numero = ATable.CreerArticleSansControle(ARecord);
    const uint32_t ident = ATable.GetIdentArticle(&ARecord);
    if (numero != 0 && ATable.CompteurIdent() < ident) ATable.SetCompteurIdent(ident);
    return numero;
}

// The class of that old ident that the class reader moved to the past years, brought back as a
// current class under that ident with its name and level; 0 when it is no such class or cannot be
// brought back.
uint32_t RessusciterClasse(TNetXi* ANet, TBaseXiBrv& B, uint32_t AIdent) {
    auto* separateur = Separateur<TConvertisseurClasseHistorique>(ANet, convertisseurs_historique::SSeparationClasse);
    TXiClasse* classes = B.XiClasse();
    TXiClasseHistorique* historiques = B.XiClasseHistorique();
    if (!separateur || !classes || !historiques || AIdent == 0) return 0;
    try {
        const auto translation = separateur->TranslaterAvecIndicateur(AIdent);
        if (!translation.Indicateur) return 0;
        const uint32_t passee = historiques->NumeroDeIdent(translation.Nouveau);
        TypeClasseHistorique ancienne;
        if (passee == 0 || !historiques->TryLireArticle(passee, ancienne)) return 0;
        TypeClasse classe;
        classes->RemplirArticleDefaut(classe);
        classe.Ident = AIdent;
        classe.Nom = ancienne.Nom;
        classe.NumeroNiveau = separateur->Niveau(AIdent);
        // Every class names a constraint set of its own: without one it could not be written.
        if (TXiContraintesClasse* contraintes = classes->Tables().Contraintes) {
            TypeContraintesClasse c;
            contraintes->RemplirArticleDefaut(c);
            classe.NumeroContraintes = contraintes->CreerArticle(c);
        }
        const uint32_t numero = InsererSousSonIdent(*classes, classe);
        if (numero == 0) return 0;
        historiques->Retirer(passee);
        separateur->DefinirTranslationAvecIndicateur(AIdent, AIdent, false);
        return numero;
    } catch (const Exception&) {
        return 0;
    }
}

// The pupil of that old ident that the pupil reader moved to the past pupils, brought back as a
// current pupil under that ident with his name and birth data; 0 when he is no such pupil or
// cannot be brought back.
uint32_t RessusciterEleve(TNetXi* ANet, TBaseXiBrv& B, uint32_t AIdent) {
    auto* separateur = Separateur<TConvertisseurEleveHistorique>(ANet, convertisseurs_historique::SSeparationEleve);
    TXiEleve* eleves = B.XiEleve();
    TXiEleveHistorique* historiques = B.XiEleveHistorique();
    if (!separateur || !eleves || !historiques || AIdent == 0) return 0;
    try {
        const auto translation = separateur->TranslaterAvecIndicateur(AIdent);
        if (!translation.Indicateur) return 0;
        const uint32_t passe = historiques->NumeroDeIdent(translation.Nouveau);
        TypeEleveHistorique ancien;
        if (passe == 0 || !historiques->TryLireArticle(passe, ancien)) return 0;
        TypeInfosEleveHistorique infos;
        separateur->Infos(AIdent, infos);
        TypeEleve eleve;
        eleves->RemplirArticleDefaut(eleve);
        eleve.Ident = AIdent;
        eleve.Nom = ancien.Nom;
        eleve.Prenom = ancien.Prenom;
        eleve.InfoNaissance.Date = ancien.DateDeNaissance;
        eleve.InfoNaissance.NumeroVilleNaissance = infos.NumeroVille;
        eleve.InfoNaissance.NumeroPaysNaissance = infos.NumeroPays;
        eleve.InfoNaissance.NumeroPaysNat = infos.NumeroPaysNat;
        eleve.InfoNaissance.Sexe = infos.Sexe;
        // A pupil's two logins are required when he is written: made as the older pupil readers
        // make them.
        TRequetesAuthentifiant* requetes = B.RequetesAuthentifiantEleve();
        eleve.NumeroAuthentifiant =
            CreerLoginLu(requetes, B.XiAuthentifiant(), eleve.Nom, eleve.Prenom, GAut_Brivel, false, {}, {});
        eleve.NumeroAuthentifiantENT =
            CreerLoginLu(requetes, B.XiAuthentifiant(), eleve.Nom, eleve.Prenom, GAut_ENT, false, {}, {});
        const uint32_t numero = InsererSousSonIdent(*eleves, eleve);
        if (numero == 0) return 0;
        historiques->Retirer(passe);
        separateur->DefinirTranslationAvecIndicateur(AIdent, AIdent, false);
        return numero;
    } catch (const Exception&) {
        return 0;
    }
}

// The pupil's class link with its dates, unless one of that class, pupil and end date exists.
void LierEleveALaClasse(TBaseXiBrv& B, uint32_t AClasse, uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
    TXiRelationRessourceEleve* liens = B.XiRelationRessourceEleve();
    if (!liens || AClasse == 0 || AEleve == 0 || liens->ChercherRelation(Classe, AClasse, AEleve, AFin) != 0) return;
    ExecuterDansTransactionPropre(&B, [&] {
        if (CreerLienClasseEleveParService(&B, AClasse, AEleve, ADebut, AFin)) return;
        TypeRelationRessourceEleve lien;
        liens->RemplirArticleDefaut(lien);
        lien.GenreRessource = Classe;
        lien.NumeroRessource = AClasse;
        lien.NumeroEleve = AEleve;
        lien.DateDebut = ADebut;
        lien.DateFin = AFin;
        liens->CreerArticle(lien);
    });
}

void RelationClasseEleveVersLien(TNetXi* ANet, const TypeNetRelationClasseEleveVRTAvant12_0_0& AStocke,
                                 bool AAvant12, ComPtr<IResultat>& AErreur) {
    auto* B = BaseXiBrvDe(ANet->BaseXi());
    if (!B || !B->XiClasse() || !B->XiEleve()) return AbandonnerLectureArticle(AErreur);
    uint32_t classe = 0, eleve = 0;
    if (AAvant12) {
        classe = B->XiClasse()->NumeroDeIdent(AStocke.IdentClasse);
        if (classe == 0) classe = RessusciterClasse(ANet, *B, AStocke.IdentClasse);
        if (classe == 0) throw EExceptionDeserialisationArticle(SRelationClasseEleveClasseInvalide);
        eleve = B->XiEleve()->NumeroDeIdent(AStocke.IdentEleve);
        if (eleve == 0) eleve = RessusciterEleve(ANet, *B, AStocke.IdentEleve);
        if (eleve == 0) throw EExceptionDeserialisationArticle(SRelationClasseEleveEleveInvalide);
    } else {
        classe = LireReference(ANet, B->XiClasse(), AStocke.IdentClasse, true, AErreur);
        eleve = LireReference(ANet, B->XiEleve(), AStocke.IdentEleve, true, AErreur);
        if (AErreur) return;
    }
    LierEleveALaClasse(*B, classe, eleve, AStocke.DateDebut, AStocke.DateFin);
    AbandonnerLectureArticle(AErreur);
}

} // namespace

void TNetRelationClasseEleveVRTAvant12_0_0::StockeVersArticle(const TypeNetRelationClasseEleveVRTAvant12_0_0& AStocke,
                                                              TypeRelationEleveVrtAvantBrivel&, uint8_t,
                                                              ComPtr<IResultat>& AErreur) {
    RelationClasseEleveVersLien(Net(), AStocke, true, AErreur);
}

void TNetRelationClasseEleveVRTAvantBrivel::StockeVersArticle(const TypeNetRelationClasseEleveVRTAvantBrivel& AStocke,
                                                              TypeRelationEleveVrtAvantBrivel&, uint8_t,
                                                              ComPtr<IResultat>& AErreur) {
    RelationClasseEleveVersLien(Net(), AStocke, false, AErreur);
}

TNetXi* TInstanciateurRelationClasseEleveVRTAvantBrivel::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    if (!base.ProduitAvant(PVQ_VARENTA, {20})) return nullptr;
    AjouterTableTemporaire<TXiRelationClasseEleveVrtAvantBrivel>(ANetBase);
    const TClasseNetXi classe = base.Avant({12}) ? &TNetRelationClasseEleveVRTAvant12_0_0::ClassInfo
                                                 : &TNetRelationClasseEleveVRTAvantBrivel::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiRelationClasseEleveVrtAvantBrivel>(),
                           u"RELATIONCLASSEELEVEVRTAVANTBRIVEL", {});
}

void TNetRelationGroupeEleveVRTAvantBrivel::StockeVersArticle(const TypeNetRelationGroupeEleveVRTAvantBrivel& AStocke,
                                                              TypeRelationEleveVrtAvantBrivel&, uint8_t,
                                                              ComPtr<IResultat>& AErreur) {
    auto* B = BaseXiBrvDe(BaseXi());
    if (!B) return AbandonnerLectureArticle(AErreur);
    const uint32_t groupe = LireReference(Net(), B->XiGroupe(), AStocke.IdentGroupe, true, AErreur);
    const uint32_t eleve = LireReference(Net(), B->XiEleve(), AStocke.IdentEleve, true, AErreur);
    if (AErreur) return;
    if (auto* convertisseur = TConvertisseurRelationGroupeEleveVRTAvant22::Enregistre(DictionnaireConvertisseurs()))
        convertisseur->AjouterRelation(eleve, groupe, AStocke.DateDebut, AStocke.DateFin);
    AbandonnerLectureArticle(AErreur);
}

TNetXi* TInstanciateurRelationGroupeEleveVRTAvantBrivel::Instancier(TNetBase* ANetBase) {
    if (!TypeBaseInstanciee(ANetBase).ProduitAvant(PVQ_VARENTA, {20})) return nullptr;
    AjouterTableTemporaire<TXiRelationGroupeEleveVrtAvantBrivel>(ANetBase);
    TNetXi* net = InstancierNetXi(ANetBase, &TNetRelationGroupeEleveVRTAvantBrivel::ClassInfo,
                                  ClassOf<TXiRelationGroupeEleveVrtAvantBrivel>(), u"RELATIONGROUPEELEVEVRTAVANTBRIVEL", {});
    if (net)
        TConvertisseurRelationGroupeEleveVRTAvant22::Enregistrer(ANetBase->DictionnaireConvertisseurs(),
                                                                 BaseXiBrvDe(ANetBase->BaseXi()));
    return net;
}
