#include "storedtables/tables/NetTableBrv_Appreciations.h"

#include "data/persistence/NetBase.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/marks/TableBrv_FamilleGenerique.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Service.h"

TLX_CLASS_IMPL(TNetAppreciation)
TLX_CLASS_IMPL(TNetAppreciationVRTAvantBrivel)
TLX_CLASS_IMPL(TNetAppreciationAnnuelle)
TLX_CLASS_IMPL(TNetAppreciationAnnuelleVRTAvantBrivel)
TLX_CLASS_IMPL(TNetAppreciationGenerique)
TLX_CLASS_IMPL(TNetObservation)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxObservation)
TLX_CLASS_IMPL(TNetObservationProfesseurEleve)

namespace {

constexpr const char16_t* SIndividuInexistantObservation = u"Individu inexistant";

template <class T>
uint32_t LireAppreciation(TNetXi* ANet, uint32_t AIdent, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return LireReference(ANet, TableDeBase<T>(ANet), AIdent, AObligatoire, AErreur);
}
template <class T>
uint32_t EcrireAppreciation(TNetXi* ANet, uint32_t ANumero, bool AObligatoire, ComPtr<IResultat>& AErreur) {
    return EcrireReference(ANet, TableDeBase<T>(ANet), ANumero, AObligatoire, AErreur);
}

// Every reference but the pupil's.
void AppreciationVersArticle(TNetXi* ANet, const TypeNetAppreciation& AStocke, TypeAppreciation& AArticle,
                             ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroClasse = LireAppreciation<TXiClasse>(ANet, AStocke.IdentClasse, true, AErreur);
    AArticle.NumeroService = LireAppreciation<TXiService>(ANet, AStocke.IdentService, false, AErreur);
    AArticle.NumeroPeriodeNotation = LireAppreciation<TXiPeriodeNotation>(ANet, AStocke.IdentPeriode, false, AErreur);
    AArticle.Rang = AStocke.Rang;
    AArticle.Intitule = AStocke.Intitule;
    AArticle.Evolution = Type_Evolution::TypeEvolution(uint8_t(AStocke.Evolution));
}

} // namespace

void TNetAppreciation::StockeVersArticle(const TypeNetAppreciation& AStocke, TypeAppreciation& AArticle, uint8_t,
                                         ComPtr<IResultat>& AErreur) {
    AArticle.NumeroEleve = LireAppreciation<TXiEleve>(Net(), AStocke.IdentEleve, false, AErreur);
    AppreciationVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetAppreciation::ArticleVersStocke(const TypeAppreciation& AArticle, TypeNetAppreciation& AStocke, uint8_t,
                                         uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleve = EcrireAppreciation<TXiEleve>(Net(), AArticle.NumeroEleve, false, AErreur);
    AStocke.IdentClasse = EcrireAppreciation<TXiClasse>(Net(), AArticle.NumeroClasse, true, AErreur);
    AStocke.IdentService = EcrireAppreciation<TXiService>(Net(), AArticle.NumeroService, false, AErreur);
    AStocke.IdentPeriode = EcrireAppreciation<TXiPeriodeNotation>(Net(), AArticle.NumeroPeriodeNotation, false, AErreur);
    AStocke.Rang = AArticle.Rang;
    AStocke.Intitule = AArticle.Intitule;
    AStocke.Evolution = uint16_t(AArticle.Evolution);
}

// In the marks product's older bases a pupil the base lacks may have become a past pupil, whose
// comments are not kept: dropped without a message. Any other missing pupil leaves the comment
// without pupil and without error; the comment's other references still report theirs.
void TNetAppreciationVRTAvantBrivel::StockeVersArticle(const TypeNetAppreciationVRTAvantBrivel& AStocke,
                                                       TypeAppreciation& AArticle, uint8_t,
                                                       ComPtr<IResultat>& AErreur) {
    ComPtr<IResultat> erreurEleve;
    AArticle.NumeroEleve = LireAppreciation<TXiEleve>(Net(), AStocke.IdentEleve, false, erreurEleve);
    AppreciationVersArticle(Net(), AStocke, AArticle, AErreur);
    if (AArticle.NumeroEleve != 0 || AStocke.IdentEleve == 0) return;
    TDictionnaireConvertisseurs* dictionnaire = DictionnaireConvertisseurs();
    auto* separateur = dictionnaire ? dynamic_cast<TConvertisseurEleveHistorique*>(
                                          dictionnaire->Get(convertisseurs_historique::SSeparationEleve))
                                    : nullptr;
    if (separateur && separateur->TranslaterAvecIndicateur(AStocke.IdentEleve).Indicateur)
        AbandonnerLectureArticle(AErreur);
}

TNetXi* TInstanciateurAppreciation::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20}) ? &TNetAppreciationVRTAvantBrivel::ClassInfo
                                                                     : &TNetAppreciation::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiAppreciation>(), u"APPRECIATION",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

// Yearly comments ----------------------------------------------------------------------------

namespace {

void AppreciationAnnuelleVersArticle(TNetXi* ANet, const TypeNetAppreciationAnnuelle& AStocke,
                                     TypeAppreciationAnnuelle& AArticle, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroEleve = LireAppreciation<TXiEleve>(ANet, AStocke.IdentEleve, true, AErreur);
    AArticle.NumeroMetaMatiere = LireAppreciation<TXiMetaMatiere>(ANet, AStocke.IdentMetaMatiere, false, AErreur);
    AArticle.NumeroNiveau = LireAppreciation<TXiNiveau>(ANet, AStocke.IdentNiveau, true, AErreur);
    AArticle.NumeroService = LireAppreciation<TXiService>(ANet, AStocke.IdentService, false, AErreur);
    AArticle.Prioritaire = AStocke.Prioritaire;
    AArticle.Libelle = AStocke.Libelle;
}

} // namespace

void TNetAppreciationAnnuelle::StockeVersArticle(const TypeNetAppreciationAnnuelle& AStocke,
                                                 TypeAppreciationAnnuelle& AArticle, uint8_t,
                                                 ComPtr<IResultat>& AErreur) {
    AppreciationAnnuelleVersArticle(Net(), AStocke, AArticle, AErreur);
}

void TNetAppreciationAnnuelle::ArticleVersStocke(const TypeAppreciationAnnuelle& AArticle,
                                                 TypeNetAppreciationAnnuelle& AStocke, uint8_t, uint32_t,
                                                 ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentEleve = EcrireAppreciation<TXiEleve>(Net(), AArticle.NumeroEleve, true, AErreur);
    AStocke.IdentMetaMatiere = EcrireAppreciation<TXiMetaMatiere>(Net(), AArticle.NumeroMetaMatiere, false, AErreur);
    AStocke.IdentNiveau = EcrireAppreciation<TXiNiveau>(Net(), AArticle.NumeroNiveau, true, AErreur);
    AStocke.IdentService = EcrireAppreciation<TXiService>(Net(), AArticle.NumeroService, false, AErreur);
    AStocke.Prioritaire = AArticle.Prioritaire;
    AStocke.Libelle = AArticle.Libelle;
}

void TNetAppreciationAnnuelleVRTAvantBrivel::StockeVersArticle(const TypeNetAppreciationAnnuelleVRTAvantBrivel& AStocke,
                                                               TypeAppreciationAnnuelle& AArticle, uint8_t,
                                                               ComPtr<IResultat>& AErreur) {
    AppreciationAnnuelleVersArticle(Net(), AStocke, AArticle, AErreur);
}

TNetXi* TInstanciateurAppreciationAnnuelle::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.ProduitAvant(PVQ_VARENTA, {20})
                                    ? &TNetAppreciationAnnuelleVRTAvantBrivel::ClassInfo
                                    : &TNetAppreciationAnnuelle::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiAppreciationAnnuelle>(), u"APPRECIATIONANNUELLE",
                           base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

// Comment banks -----------------------------------------------------------------------------

void TNetAppreciationGenerique::StockeVersArticle(const TypeNetAppreciationGenerique& AStocke,
                                                  TypeAppreciationGenerique& AArticle, uint8_t,
                                                  ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroFamilleGenerique =
        LireAppreciation<TXiFamilleGenerique>(Net(), AStocke.IdentFamilleGenerique, true, AErreur);
    AArticle.Libelle = AStocke.Libelle;
    AArticle.NumeroProfesseur = LireAppreciation<TXiProfesseur>(Net(), AStocke.IdentProfesseur, false, AErreur);
}

void TNetAppreciationGenerique::ArticleVersStocke(const TypeAppreciationGenerique& AArticle,
                                                  TypeNetAppreciationGenerique& AStocke, uint8_t, uint32_t,
                                                  ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentFamilleGenerique =
        EcrireAppreciation<TXiFamilleGenerique>(Net(), AArticle.NumeroFamilleGenerique, true, AErreur);
    AStocke.Libelle = AArticle.Libelle;
    AStocke.IdentProfesseur = EcrireAppreciation<TXiProfesseur>(Net(), AArticle.NumeroProfesseur, false, AErreur);
}

TNetXi* TInstanciateurAppreciationGenerique::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    return InstancierNetXi(ANetBase, &TNetAppreciationGenerique::ClassInfo, ClassOf<TXiAppreciationGenerique>(),
                           u"APPRECIATIONGENERIQUE", base.VersionMinimale({20, 0, 0, 0}, {20, 0, 0, 0}, {}));
}

// Kinds of observation -----------------------------------------------------------------------

void TNetObservation::StockeVersArticle(const TypeNetObservation& AStocke, TypeObservation& AArticle, uint8_t,
                                        ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = AStocke.Libelle;
    AArticle.OrigineCreation = TypeOrigineCreationObservation(AStocke.OrigineCreation);
    AArticle.GenreObservation = AStocke.GenreObservation;
}

void TNetObservation::ArticleVersStocke(const TypeObservation& AArticle, TypeNetObservation& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>&) {
    AStocke.Ident = AArticle.Ident;
    AStocke.Libelle = AArticle.Libelle;
    AStocke.OrigineCreation = uint32_t(AArticle.OrigineCreation);
    AStocke.GenreObservation = AArticle.GenreObservation;
}

namespace {

// One kind of observation: the row of that origin, its name given back; else (unless only
// looking) a new row made directly in the table. A refusal leaves the row as it was (or none).
uint32_t TrouverOuCreerObservation(TXiObservation& ATable, const char16_t* ALibelle,
                                   TypeOrigineCreationObservation AOrigine, TypeGenreObservationVS AGenre,
                                   bool ARechercheSeule) {
    uint32_t numero = ATable.ObservationDOrigine(AOrigine);
    if (ARechercheSeule) return numero;
    try {
        TypeObservation ligne;
        if (numero != 0) {
            if (ATable.TryLireArticle(numero, ligne) && ligne.Libelle != ALibelle) {
                ligne.Libelle = ALibelle;
                ATable.ModifierArticleSansControle(numero, ligne);
            }
        } else {
            ATable.RemplirArticleDefaut(ligne);
            ligne.Libelle = ALibelle;
            ligne.GenreObservation = AGenre;
            ligne.OrigineCreation = AOrigine;
            numero = ATable.CreerArticle(ligne);
        }
    } catch (const Exception&) {
    }
    return numero;
}

} // namespace

void TGestionnaireArticlesInitiauxObservation::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiObservation>() : nullptr;
    if (!table) return;
    const uint32_t carnet = TrouverOuCreerObservation(*table, u"Défauts de carnet", OCO_Pre_DefautDeCarnet,
                                                      OVS_DefautCarnet, ARechercheSeule);
    const uint32_t parents =
        TrouverOuCreerObservation(*table, u"Observations à l'attention des parents", OCO_Pre_ObservationParents,
                                  OVS_ObservationParent, ARechercheSeule);
    for (uint32_t numero : {carnet, parents}) {
        if (numero != 0) table->ProtegerObservation(numero);
        ArticleInitialTraite(ARechercheSeule, numero);
    }
}

void TGestionnaireArticlesInitiauxObservation::CreerSiVide(uint32_t ANombreAvant) {
    if (ANombreAvant != 0) return;
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiObservation>() : nullptr;
    if (!table) return;
    ArticleInitialTraite(false,
                         TrouverOuCreerObservation(*table, u"Affaires oubliées", OCO_Utilisateur, OVS_Autres, false));
}

TNetXi* TInstanciateurObservation::Instancier(TNetBase* ANetBase) {
    TNetXi* net = InstancierNetXi(ANetBase, &TNetObservation::ClassInfo, ClassOf<TXiObservation>(), u"OBSERVATION",
                                  {22, 0, 0, 0});
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiObservation>(),
                                         new TGestionnaireArticlesInitiauxObservation(ANetBase->BaseXi()));
    return net;
}

// Observations on pupils ---------------------------------------------------------------------

namespace {

// The staff or teachers' table of an author's kind; nil for the others.
TXiClientServeur_* TableAuteurObservation(TNetXi* ANet, TypeGenreIndividu AGenre) {
    if (AGenre == tGI_Personnel) return TableDeBase<TXiPersonnel>(ANet);
    if (AGenre == tGI_Professeur) return TableDeBase<TXiProfesseur>(ANet);
    return nullptr;
}

bool AuteurAvecTable(TypeGenreIndividu AGenre) {
    return AGenre == tGI_Personnel || AGenre == tGI_Professeur;
}

} // namespace

void TNetObservationProfesseurEleve::StockeVersArticle(const TypeNetObservationProfesseurEleve& AStocke,
                                                       TypeObservationProfesseurEleve& AArticle, uint8_t,
                                                       ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroObservation = LireAppreciation<TXiObservation>(Net(), AStocke.IdentObservation, true, AErreur);
    AArticle.GenreIndividu = AStocke.GenreIndividu;
    AArticle.NumeroIndividu = 0;
    if (AuteurAvecTable(AStocke.GenreIndividu))
        AArticle.NumeroIndividu =
            LireReference(Net(), TableAuteurObservation(Net(), AStocke.GenreIndividu), AStocke.IdentIndividu, true, AErreur);
    else if (AStocke.GenreIndividu != tGI_Administratif)
        ErreurDeserialisationNet(Net(), AErreur, SIndividuInexistantObservation);
    AArticle.NumeroEleve = LireAppreciation<TXiEleve>(Net(), AStocke.IdentEleve, true, AErreur);
    AArticle.DTObservation = AStocke.DTObservation;
    AArticle.Commentaire = AStocke.Commentaire;
    AArticle.PublicationWeb = AStocke.PublicationWeb;
    AArticle.DTVisuWeb = AStocke.DTVisuWeb;
    AArticle.NumeroPunition = LireAppreciation<TXiPunition>(Net(), AStocke.IdentPunition, false, AErreur);
}

void TNetObservationProfesseurEleve::ArticleVersStocke(const TypeObservationProfesseurEleve& AArticle,
                                                       TypeNetObservationProfesseurEleve& AStocke, uint8_t, uint32_t,
                                                       ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentObservation = EcrireAppreciation<TXiObservation>(Net(), AArticle.NumeroObservation, true, AErreur);
    AStocke.GenreIndividu = AArticle.GenreIndividu;
    AStocke.IdentIndividu = 0;
    if (AuteurAvecTable(AArticle.GenreIndividu))
        AStocke.IdentIndividu = EcrireReference(Net(), TableAuteurObservation(Net(), AArticle.GenreIndividu),
                                                AArticle.NumeroIndividu, false, AErreur);
    else if (AArticle.GenreIndividu != tGI_Administratif)
        ErreurSerialisationNet(Net(), AErreur, SIndividuInexistantObservation);
    AStocke.IdentEleve = EcrireAppreciation<TXiEleve>(Net(), AArticle.NumeroEleve, true, AErreur);
    AStocke.DTObservation = AArticle.DTObservation;
    AStocke.Commentaire = AArticle.Commentaire;
    AStocke.PublicationWeb = AArticle.PublicationWeb;
    AStocke.DTVisuWeb = AArticle.DTVisuWeb;
    AStocke.IdentPunition = EcrireAppreciation<TXiPunition>(Net(), AArticle.NumeroPunition, false, AErreur);
}

TNetXi* TInstanciateurObservationProfesseurEleve::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetObservationProfesseurEleve::ClassInfo,
                           ClassOf<TXiObservationProfesseurEleve>(), u"OBSERVATIONPROFESSEURELEVE", {22, 0, 0, 0});
}
