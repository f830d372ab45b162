#include "storedtables/tables/NetTableBrv_PeriodeNotation.h"

#include "data/persistence/NetBase.h"
#include "storedtables/pattern/ConversionsBrv.h"

#include <random>

TLX_CLASS_IMPL(TNetPeriodeNotation)
TLX_CLASS_IMPL(TNetPeriodeNotationVRTAvantBrivel)
TLX_CLASS_IMPL(TNetPeriodeNotationTlxAvantBrivel)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxPeriodeNotation)

void TNetPeriodeNotation::StockeVersArticle(const TypeNetPeriodeNotation& AStocke, TypePeriodeNotation& AArticle,
                                            uint8_t, ComPtr<IResultat>&) {
    AArticle = AStocke;
}

void TNetPeriodeNotation::ArticleVersStocke(const TypePeriodeNotation& AArticle, TypeNetPeriodeNotation& AStocke,
                                            uint8_t, uint32_t, ComPtr<IResultat>&) {
    AStocke = AArticle;
}

TypeOrigineCreationPeriodeNotation TNetPeriodeNotationVRTAvantBrivel::OrigineDuLibelle(const String& ALibelle) {
    const int32_t rang = RangLibelle(ALibelle, {u"Trimestre 1", u"Trimestre 2", u"Trimestre 3", u"Semestre 1",
                                                u"Semestre 2", u"Annuelle", u"Bac blanc", u"Brevet blanc",
                                                u"Hors période"});
    return TypeOrigineCreationPeriodeNotation(rang + 1);
}

void TNetPeriodeNotationVRTAvantBrivel::StockeVersArticle(const TypeNetPeriodeNotationVRTAvantBrivel& AStocke,
                                                          TypePeriodeNotation& AArticle, uint8_t,
                                                          ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.Abreviation.clear();
    AArticle.InfosPeriodeNotation = AStocke.InfosPeriodeNotation;
    AArticle.Modifiable = AStocke.Modifiable;
    AArticle.DateDebut = AStocke.DateDebut;
    AArticle.DateFin = AStocke.DateFin;
    AArticle.OrigineCreation = OrigineDuLibelle(AArticle.Libelle);
}

TypeOrigineCreationPeriodeNotation TNetPeriodeNotationTlxAvantBrivel::OrigineDuLibelle(const String& ALibelle,
                                                                                      TypePaysDistribution APays) {
    int32_t rang;
    switch (APays) {
    case ITALIE:
        rang = RangLibelle(ALibelle, {u"T1 trimestre 1", u"T2 trimestre 2", u"T3 trimestre 3",
                                      u"QD1 quadrimestre 1", u"QD2 quadrimestre 2", u"Tutto l'anno"});
        break;
    case ANGLETERRE:
        rang = RangLibelle(ALibelle, {u"T1 term 1", u"T2 term 2", u"T3 term 3", u"S1 semester 1", u"S2 semester 2",
                                      u"CA Continuous assessment"});
        break;
    default:
        rang = RangLibelle(ALibelle, {u"T1 trimestre 1", u"T2 trimestre 2", u"T3 trimestre 3", u"S1 semestre 1",
                                      u"S2 semestre 2", u"CC contrôle continu"});
        break;
    }
    return TypeOrigineCreationPeriodeNotation(rang + 1);
}

void TNetPeriodeNotationTlxAvantBrivel::StockeVersArticle(const TypeNetPeriodeNotationTlxAvantBrivel& AStocke,
                                                          TypePeriodeNotation& AArticle, uint8_t,
                                                          ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Libelle = TexteStocke(AStocke.Libelle);
    AArticle.OrigineCreation = OrigineDuLibelle(AArticle.Libelle, GetPaysDistribution());
}

// Initial articles ---------------------------------------------------------------------------

namespace {

struct TPeriodeInitiale {
    TypeOrigineCreationPeriodeNotation Origine;
    const char16_t* Libelle;
    const char16_t* Abreviation;
    TypePeriodeDeNotation Infos;
    bool Modifiable;
};

const TPeriodeInitiale PeriodesOfficielles[] = {
    {OCPN_Pre_Trimestre1, u"Trimestre 1", u"T1", {TypeGenreNotation::Trimestrielle, Trimestre1, Semestre1}, false},
    {OCPN_Pre_Trimestre2, u"Trimestre 2", u"T2", {TypeGenreNotation::Trimestrielle, Trimestre2, Semestre1}, false},
    {OCPN_Pre_Trimestre3, u"Trimestre 3", u"T3", {TypeGenreNotation::Trimestrielle, Trimestre3, Semestre1}, false},
    {OCPN_Pre_Semestre1, u"Semestre 1", u"S1", {TypeGenreNotation::Semestrielle, Trimestre1, Semestre1}, false},
    {OCPN_Pre_Semestre2, u"Semestre 2", u"S2", {TypeGenreNotation::Semestrielle, Trimestre1, Semestre2}, false},
    {OCPN_Pre_Annuelle, u"Année continue", u"AC", {TypeGenreNotation::Annuelle, Trimestre1, Semestre1}, false},
};

const TPeriodeInitiale PeriodesExamens[] = {
    {OCPN_Expl_BacBlanc, u"Bac blanc", u"", {}, true},
    {OCPN_Expl_BrevetBlanc, u"Brevet blanc", u"", {}, true},
    {OCPN_Expl_HorsPeriode, u"Hors période", u"", {}, true},
};

// The period of that origin; else the one of that label, which takes the origin, or (unless
// only looking) a new one. A refusal leaves no period (or the found one without its origin).
uint32_t TrouverOuCreerPeriode(TXiPeriodeNotation& ATable, const TPeriodeInitiale& APeriode, bool ARechercheSeule) {
    if (const uint32_t numero = ATable.PeriodeDOrigine(APeriode.Origine)) return numero;
    uint32_t numero = ATable.ChercherParLibelle(APeriode.Libelle);
    if (ARechercheSeule) return numero;
    try {
        TypePeriodeNotation ligne;
        if (numero == 0) {
            ATable.RemplirArticleDefaut(ligne);
            ligne.Libelle = APeriode.Libelle;
            ligne.Abreviation = APeriode.Abreviation;
            ligne.InfosPeriodeNotation = APeriode.Infos;
            ligne.Modifiable = APeriode.Modifiable;
            numero = ATable.CreerArticle(ligne);
        }
        if (numero != 0 && ATable.TryLireArticle(numero, ligne)) {
            ligne.OrigineCreation = APeriode.Origine;
            ATable.ModifierArticleSansControle(numero, ligne);
        }
    } catch (const Exception&) {
    }
    return numero;
}

// A base before 20: the user's period that holds the official label is renamed "<label> old<k>"
// (k drawn below 100 until the name is free), and the official period gets its label and
// abbreviation back. A refusal leaves the names as they were.
void RendreLibelleOfficiel(TXiPeriodeNotation& ATable, uint32_t ANumero, const TPeriodeInitiale& APeriode) {
    try {
        const uint32_t autre = ATable.ChercherParLibelle(APeriode.Libelle);
        TypePeriodeNotation ligne;
        if (autre != 0 && autre != ANumero && ATable.TryLireArticle(autre, ligne) &&
            ligne.OrigineCreation == OCPN_Utilisateur) {
            static thread_local std::minstd_rand hasard{std::random_device{}()};
            String nom;
            do {
                nom = String(APeriode.Libelle) + u" old" + IntToStr(int32_t(hasard() % 100));
            } while (ATable.ChercherParLibelle(nom) != 0);
            ligne.Libelle = nom;
            ATable.ModifierArticle(autre, ligne);
        }
    } catch (const Exception&) {
    }
    try {
        TypePeriodeNotation ligne;
        if (ATable.TryLireArticle(ANumero, ligne) && ligne.Libelle != APeriode.Libelle) {
            ligne.Libelle = APeriode.Libelle;
            ligne.Abreviation = APeriode.Abreviation;
            ATable.ModifierArticleSansControle(ANumero, ligne);
        }
    } catch (const Exception&) {
    }
}

} // namespace

void TGestionnaireArticlesInitiauxPeriodeNotation::Creer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiPeriodeNotation>() : nullptr;
    if (!table) return;
    uint32_t slot = 0;
    for (const TPeriodeInitiale& periode : PeriodesOfficielles) {
        const uint32_t parOrigine = table->PeriodeDOrigine(periode.Origine);
        uint32_t numero = parOrigine;
        if (parOrigine != 0 && FAncienneBase && !ARechercheSeule)
            RendreLibelleOfficiel(*table, parOrigine, periode);
        else if (parOrigine == 0)
            numero = TrouverOuCreerPeriode(*table, periode, ARechercheSeule);
        if (numero != 0) {
            table->AjouterPeriodeProtegee(numero);
            table->AjouterPeriodeOfficielle(numero);
        }
        table->SetPeriodeOfficielle(numero, slot++);
        ArticleInitialTraite(ARechercheSeule, numero);
    }
}

void TGestionnaireArticlesInitiauxPeriodeNotation::CreerSiVide(uint32_t ANombreAvant) {
    if (ANombreAvant != 0) return;
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiPeriodeNotation>() : nullptr;
    if (!table) return;
    for (const TPeriodeInitiale& periode : PeriodesExamens)
        ArticleInitialTraite(false, TrouverOuCreerPeriode(*table, periode, false));
}

TNetXi* TInstanciateurPeriodeNotation::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetPeriodeNotation::ClassInfo;
    if (base.ProduitAvant(PVQ_VARENTA, {20}))
        classe = &TNetPeriodeNotationVRTAvantBrivel::ClassInfo;
    else if (base.ProduitAvant(PVQ_TLX, {20}))
        classe = &TNetPeriodeNotationTlxAvantBrivel::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiPeriodeNotation>(), u"PERIODENOTATION",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {}));
    DeclarerGestionnaireArticlesInitiaux(
        ANetBase, ClassOf<TXiPeriodeNotation>(),
        new TGestionnaireArticlesInitiauxPeriodeNotation(ANetBase->BaseXi(), base.Avant({20})));
    return net;
}
