#include "storedtables/tables/NetTableBrv_Notes.h"

#include "data/persistence/NetBase.h"
#include "foundation/math/VqFactoryGUID.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_Simulation.h"

TLX_CLASS_IMPL(TNetMention)
TLX_CLASS_IMPL(TNetMentionVRTAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxMention)
TLX_CLASS_IMPL(TNetJeuCoefficient)
TLX_CLASS_IMPL(TNetJeuCoefficientVRTAvantBrivel)
TLX_CLASS_IMPL(TNetCoefficientGeneral)
TLX_CLASS_IMPL(TNetDevoir)
TLX_CLASS_IMPL(TNetDevoirVRTAvant21_0_0)
TLX_CLASS_IMPL(TNetDevoirVRTAvantBrivel)
TLX_CLASS_IMPL(TNetNoteDEleve)
TLX_CLASS_IMPL(TNetMasqueNote)
TLX_CLASS_IMPL(TNetNoteExamen)

namespace {

template <class T>
uint32_t LireNote(TNetXi* ANet, uint32_t AIdent, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<T>(ANet), AIdent, AObligatoire, AErreur);
}
template <class T>
uint32_t EcrireNote(TNetXi* ANet, uint32_t ANumero, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<T>(ANet), ANumero, AObligatoire, AErreur);
}

} // namespace

// Mentions -----------------------------------------------------------------------------------

void TNetMention::StockeVersArticle(const TypeNetMention& AStocke, TypeMention& AArticle, uint8_t,
                                    ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.OrigineCreation = AStocke.OrigineCreation;
}

void TNetMention::ArticleVersStocke(const TypeMention& AArticle, TypeNetMention& AStocke, uint8_t, uint32_t,
                                    ComPtr<IResultat>&) {
    AStocke.Ident = AArticle.Ident;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.OrigineCreation = AArticle.OrigineCreation;
}

void TNetMentionVRTAvantBrivel::StockeVersArticle(const TypeNetMentionVRTAvantBrivel& AStocke,
                                                  TypeMention& AArticle, uint8_t, ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = TXiMention::OrigineDeLibelleMention(AArticle.Libelle);
}

void TGestionnaireArticlesInitiauxMention::CreerSiVide(uint32_t ANombreAvant) {
    if (ANombreAvant != 0) return;
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiMention>() : nullptr;
    if (!table) return;
    // Each example on its own: a refused one leaves the others.
    for (TypeOrigineCreationMention origine : {OCMent_Expl_Felicitations, OCMent_Expl_Encouragements,
                                               OCMent_Expl_AvertissementDeTravail,
                                               OCMent_Expl_AvertissementDeConduite}) {
        static constexpr const char16_t* Libelles[] = {u"", u"Félicitations", u"Encouragements",
                                                       u"Avertissement de travail", u"Avertissement de conduite"};
        TypeMention modele{};
        modele.Libelle = Libelles[origine];
        ArticleInitialTraite(false, TrouverOuCreerPredefini(*table, table->IndexOrigine, table->IndexLibelle, modele,
                                                            origine, false, false));
    }
}

TNetXi* TInstanciateurMention::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetMentionVRTAvantBrivel::ClassInfo
                                                                     : &TNetMention::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiMention>(), u"MENTION",
                                  base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {10, 0, 0, 0}));
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiMention>(),
                                         new TGestionnaireArticlesInitiauxMention(ANetBase->BaseXi()));
    return net;
}

// Coefficient sets ---------------------------------------------------------------------------

namespace {

template <class S>
void JeuCoefficientVersArticle(TNetXi* ANet, const S& AStocke, TypeJeuCoefficient& AArticle,
                               ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroClasse = LireNote<TXiClasse>(ANet, AStocke.IdentClasse, true, AErreur);
    AArticle.NumeroPeriodeNotation = LireNote<TXiPeriodeNotation>(ANet, AStocke.IdentPeriode, true, AErreur);
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
}

} // namespace

void TNetJeuCoefficient::StockeVersArticle(const TypeNetJeuCoefficient& AStocke, TypeJeuCoefficient& AArticle,
                                           uint8_t, ComPtr<IResultat>& AErreur) {
    JeuCoefficientVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetJeuCoefficient::ArticleVersStocke(const TypeJeuCoefficient& AArticle, TypeNetJeuCoefficient& AStocke,
                                           uint8_t, uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentClasse = EcrireNote<TXiClasse>(Net(), AArticle.NumeroClasse, true, AErreur);
    AStocke.IdentPeriode = EcrireNote<TXiPeriodeNotation>(Net(), AArticle.NumeroPeriodeNotation, true, AErreur);
    AStocke.Libelle = AArticle.Libelle;
}

void TNetJeuCoefficientVRTAvantBrivel::StockeVersArticle(const TypeNetJeuCoefficientVRTAvantBrivel& AStocke,
                                                         TypeJeuCoefficient& AArticle, uint8_t,
                                                         ComPtr<IResultat>& AErreur) {
    JeuCoefficientVersArticle(Net(), AStocke, AArticle, AErreur);
}

TNetXi* TInstanciateurJeuCoefficient::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetJeuCoefficientVRTAvantBrivel::ClassInfo
                                                                     : &TNetJeuCoefficient::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiJeuCoefficient>(), u"JEUCOEFFICIENT",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

// General coefficients -----------------------------------------------------------------------

void TNetCoefficientGeneral::StockeVersArticle(const TypeNetCoefficientGeneral& AStocke,
                                               TypeCoefficientGeneral& AArticle, uint8_t,
                                               ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroMatiere = LireNote<TXiMatiere>(Net(), AStocke.IdentMatiere, true, AErreur);
    AArticle.NumeroSimulation = LireNote<TXiSimulation>(Net(), AStocke.IdentSimulation, false, AErreur);
    AArticle.NumeroJeuCoefficient = LireNote<TXiJeuCoefficient>(Net(), AStocke.IdentJeuCoefficient, false, AErreur);
    // A coefficient of a simulation may stand for every class.
    AArticle.NumeroClasse = LireNote<TXiClasse>(Net(), AStocke.IdentClasse, AArticle.NumeroSimulation == 0, AErreur);
    AArticle.NumeroPeriodeNotation = LireNote<TXiPeriodeNotation>(Net(), AStocke.IdentPeriode, true, AErreur);
    AArticle.Coefficient = AStocke.Coefficient;
}

void TNetCoefficientGeneral::ArticleVersStocke(const TypeCoefficientGeneral& AArticle,
                                               TypeNetCoefficientGeneral& AStocke, uint8_t, uint32_t,
                                               ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentMatiere = EcrireNote<TXiMatiere>(Net(), AArticle.NumeroMatiere, true, AErreur);
    AStocke.IdentSimulation = EcrireNote<TXiSimulation>(Net(), AArticle.NumeroSimulation, false, AErreur);
    AStocke.IdentJeuCoefficient = EcrireNote<TXiJeuCoefficient>(Net(), AArticle.NumeroJeuCoefficient, false, AErreur);
    AStocke.IdentClasse = EcrireNote<TXiClasse>(Net(), AArticle.NumeroClasse, AArticle.NumeroSimulation == 0, AErreur);
    AStocke.IdentPeriode = EcrireNote<TXiPeriodeNotation>(Net(), AArticle.NumeroPeriodeNotation, true, AErreur);
    AStocke.Coefficient = AArticle.Coefficient;
}

TNetXi* TInstanciateurCoefficientGeneral::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetCoefficientGeneral::ClassInfo, ClassOf<TXiCoefficientGeneral>(),
                           u"COEFFICIENTGENERAL", base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

// Assignments --------------------------------------------------------------------------------

namespace {

// What every layout of assignments shares; a new or read assignment is in the lists and outside
// the periods, a modification keeps the article's.
template <class S>
void DevoirVersArticle(TNetXi* ANet, const S& AStocke, TypeDevoir& AArticle, uint8_t AAction,
                       ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroService = LireNote<TXiService>(ANet, AStocke.IdentService, true, AErreur);
    AArticle.DateDevoir = AStocke.DateDevoir;
    AArticle.Coefficient = AStocke.Coefficient;
    AArticle.NatureDevoir = TexteStocke(AStocke.NatureDevoir);
    AArticle.Moyenne = AStocke.Moyenne;
    AArticle.EcartSup = AStocke.EcartSup;
    AArticle.EcartInf = AStocke.EcartInf;
    AArticle.Verrouille = AStocke.Verrouille;
    AArticle.Facultatif = AStocke.Facultatif;
    AArticle.Bonus = AStocke.Bonus;
    AArticle.Commentaire = TexteStocke(AStocke.Commentaire);
    AArticle.Bareme = AStocke.Bareme;
    AArticle.RamenerSur20 = AStocke.RamenerSur20;
    AArticle.ModificationClient = AStocke.ModificationClient;
    AArticle.DateCreation = AStocke.DateCreation;
    AArticle.DatePublication = AStocke.DatePublication;
    if (AAction == 0) {
        AArticle.EstExtraitListe = true;
        AArticle.EstExtraitPeriode = false;
    }
}

} // namespace

void TNetDevoir::StockeVersArticle(const TypeNetDevoir& AStocke, TypeDevoir& AArticle, uint8_t AAction,
                                   ComPtr<IResultat>& AErreur) {
    DevoirVersArticle(Net(), AStocke, AArticle, AAction, AErreur);
    AArticle.IdentifiantGUID = AStocke.IdentifiantGUID;
}

void TNetDevoir::ArticleVersStocke(const TypeDevoir& AArticle, TypeNetDevoir& AStocke, uint8_t, uint32_t,
                                   ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentifiantGUID = AArticle.IdentifiantGUID;
    AStocke.IdentService = EcrireNote<TXiService>(Net(), AArticle.NumeroService, true, AErreur);
    AStocke.DateDevoir = AArticle.DateDevoir;
    AStocke.Coefficient = AArticle.Coefficient;
    AStocke.NatureDevoir = AArticle.NatureDevoir;
    AStocke.Moyenne = AArticle.Moyenne;
    AStocke.EcartSup = AArticle.EcartSup;
    AStocke.EcartInf = AArticle.EcartInf;
    AStocke.Verrouille = AArticle.Verrouille;
    AStocke.Facultatif = AArticle.Facultatif;
    AStocke.Bonus = AArticle.Bonus;
    AStocke.Commentaire = AArticle.Commentaire;
    AStocke.Bareme = AArticle.Bareme;
    AStocke.RamenerSur20 = AArticle.RamenerSur20;
    AStocke.ModificationClient = AArticle.ModificationClient;
    AStocke.DateCreation = AArticle.DateCreation;
    AStocke.DatePublication = AArticle.DatePublication;
}

namespace {

// The layouts before 21 held no global identifier, which is unique: an assignment read from
// them takes a fresh one (else every assignment but the first would be refused).
void NouvelIdentifiantDevoir(TypeDevoir& AArticle, uint8_t AAction) {
    if (AAction == 0) AArticle.IdentifiantGUID = TVqFactoryGUID::CreateTGUID();
}

} // namespace

void TNetDevoirVRTAvant21_0_0::StockeVersArticle(const TypeNetDevoirVRTAvant21_0_0& AStocke, TypeDevoir& AArticle,
                                                 uint8_t AAction, ComPtr<IResultat>& AErreur) {
    DevoirVersArticle(Net(), AStocke, AArticle, AAction, AErreur);
    NouvelIdentifiantDevoir(AArticle, AAction);
}

void TNetDevoirVRTAvantBrivel::StockeVersArticle(const TypeNetDevoirVRTAvantBrivel& AStocke, TypeDevoir& AArticle,
                                                 uint8_t AAction, ComPtr<IResultat>& AErreur) {
    DevoirVersArticle(Net(), AStocke, AArticle, AAction, AErreur);
    NouvelIdentifiantDevoir(AArticle, AAction);
    // The marks product let two assignments of a service share their creation date, which now
    // tells them apart: the later ones read take the current time.
    if (auto* devoirs = TableDeBase<TXiDevoir>(Net()))
        devoirs->RendreDateCreationUnique(AArticle, devoirs->NumeroDeIdent(AArticle.Ident));
}

TNetXi* TInstanciateurDevoir::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetDevoir::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetDevoirVRTAvantBrivel::ClassInfo;
    else if (base.Avant({21}))
        classe = &TNetDevoirVRTAvant21_0_0::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiDevoir>(), u"DEVOIR",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

// Marks and their masks ----------------------------------------------------------------------

void TNetNoteDEleve::StockeVersArticle(const TypeNetNoteDEleve& AStocke, TypeNoteDEleve& AArticle, uint8_t,
                                       ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Note = AStocke.Note;
    AArticle.NumeroEleve = LireNote<TXiEleve>(Net(), AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroDevoir = LireNote<TXiDevoir>(Net(), AStocke.IdentDevoir, true, AErreur);
}

void TNetNoteDEleve::ArticleVersStocke(const TypeNoteDEleve& AArticle, TypeNetNoteDEleve& AStocke, uint8_t,
                                       uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.Note = AArticle.Note;
    AStocke.IdentEleve = EcrireNote<TXiEleve>(Net(), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentDevoir = EcrireNote<TXiDevoir>(Net(), AArticle.NumeroDevoir, true, AErreur);
}

TNetXi* TInstanciateurNoteDEleve::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetNoteDEleve::ClassInfo, ClassOf<TXiNoteDEleve>(), u"NOTEDELEVE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

void TNetMasqueNote::StockeVersArticle(const TypeNetMasqueNote& AStocke, TypeMasqueNote& AArticle, uint8_t,
                                       ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroNoteDEleve = LireNote<TXiNoteDEleve>(Net(), AStocke.IdentNoteDEleve, true, AErreur);
    AArticle.Masque = AStocke.Masque;
}

void TNetMasqueNote::ArticleVersStocke(const TypeMasqueNote& AArticle, TypeNetMasqueNote& AStocke, uint8_t,
                                       uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentNoteDEleve = EcrireNote<TXiNoteDEleve>(Net(), AArticle.NumeroNoteDEleve, true, AErreur);
    AStocke.Masque = AArticle.Masque;
}

TNetXi* TInstanciateurMasqueNote::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetMasqueNote::ClassInfo, ClassOf<TXiMasqueNote>(), u"MASQUENOTE",
                           {22, 0, 0, 0});
}

// Exam marks ---------------------------------------------------------------------------------

void TNetNoteExamen::StockeVersArticle(const TypeNetNoteExamen& AStocke, TypeNoteExamen& AArticle, uint8_t,
                                       ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireNote<TXiEleve>(Net(), AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroMetaMatiere = LireNote<TXiMetaMatiere>(Net(), AStocke.IdentMetaMatiere, true, AErreur);
    AArticle.NumeroPeriodeNotation = LireNote<TXiPeriodeNotation>(Net(), AStocke.IdentPeriodeNotation, false, AErreur);
    AArticle.Note = AStocke.Note;
}

void TNetNoteExamen::ArticleVersStocke(const TypeNoteExamen& AArticle, TypeNetNoteExamen& AStocke, uint8_t,
                                       uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleve = EcrireNote<TXiEleve>(Net(), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentMetaMatiere = EcrireNote<TXiMetaMatiere>(Net(), AArticle.NumeroMetaMatiere, true, AErreur);
    AStocke.IdentPeriodeNotation =
        EcrireNote<TXiPeriodeNotation>(Net(), AArticle.NumeroPeriodeNotation, false, AErreur);
    AStocke.Note = AArticle.Note;
}

TNetXi* TInstanciateurNoteExamen::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetNoteExamen::ClassInfo, ClassOf<TXiNoteExamen>(), u"NOTEEXAMEN",
                           {21, 0, 0, 0});
}
