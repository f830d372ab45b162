#include "engine/display/WinAffPeriodeCalendrier.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "engine/foundations/BaseMoteur.h"
#include "foundation/text/Comparaisons.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <algorithm>

namespace {

int32_t ComparerTextes(const String& A, const String& B) {
    int32_t r = 0;
    ComparerChaines(A, B, r);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

// The order of a key: -1, 0, 1.
int32_t Comparer(int32_t ACle, const TypeAffichagePeriodeCalendrier& A, const TypeAffichagePeriodeCalendrier& B) {
    switch (ACle) {
    case 1:
        if (const int32_t r = ComparerTextes(A.LibellePeriode, B.LibellePeriode)) return r;
        return ComparerDomainesAffichage(A.DomainePeriode, B.DomainePeriode);
    case 2:
        return A.ValeurTri < B.ValeurTri ? -1 : A.ValeurTri > B.ValeurTri ? 1 : 0;
    case 3:
        return ComparerDomainesAffichage(A.DomainePeriode, B.DomainePeriode);
    default:
        if (const int32_t r = ComparerTextes(A.Abreviation, B.Abreviation)) return r;
        return ComparerDomainesAffichage(A.DomainePeriode, B.DomainePeriode);
    }
}

String TexteDate(TDateTime ADate) {
    return FormatDateTime(u"d mmmm yy", ADate);
}

} // namespace

int32_t ComparerDomainesAffichage(const TypeDomaine& A, const TypeDomaine& B) {
    for (uint32_t w = 1; w <= 52; ++w) {
        const bool a = A.Contient(w), b = B.Contient(w);
        if (a != b) return a ? -1 : 1;
    }
    return 0;
}

uint32_t TXiAffichagePeriodeCalendrier::CreerArticle(const TypeAffichagePeriodeCalendrier& ARecord) {
    for (const TypeAffichagePeriodeCalendrier& r : FArticles)
        if (Comparer(1, r, ARecord) == 0) return 0;
    FArticles.push_back(ARecord);
    FCourant = uint32_t(FArticles.size());
    Contenu = ARecord;
    return FCourant;
}

bool TXiAffichagePeriodeCalendrier::Acceder(uint32_t ANumero) {
    if (ANumero == 0 || ANumero > FArticles.size()) return false;
    FCourant = ANumero;
    Contenu = FArticles[ANumero - 1];
    return true;
}

std::vector<uint32_t> TXiAffichagePeriodeCalendrier::NumerosDansOrdre(int32_t ACle) const {
    std::vector<uint32_t> r(FArticles.size());
    for (uint32_t n = 1; n <= r.size(); ++n) r[n - 1] = n;
    std::stable_sort(r.begin(), r.end(), [&](uint32_t a, uint32_t b) { return Comparer(ACle, Article(a), Article(b)) < 0; });
    return r;
}

void RecreerAffichagePeriodeCalendrier(std::unique_ptr<TXiAffichagePeriodeCalendrier>& ATable) {
    ATable = std::make_unique<TXiAffichagePeriodeCalendrier>();
}

void RemplirAffichagePeriodesCalendrier(uint32_t ARangCalendrier, std::unique_ptr<TXiAffichagePeriodeCalendrier>& ATable,
                                        int32_t AMode) {
    if (ARangCalendrier == 0 || ARangCalendrier > 2) return;
    RecreerAffichagePeriodeCalendrier(ATable);
    TBaseXiBrv* base = BaseXiMoteur();
    const uint32_t calendrier = base ? base->XiCalendrier()->CalendrierDeRang(ARangCalendrier) : 0;
    if (calendrier)
        for (uint32_t p : base->XiRelationAlternancePeriodeCalendrierCalendrier()->NumerosPeriodesDuCalendrier(calendrier, mpcToutes))
            AjouterLignesPeriodeCalendrier(p, *ATable, AMode, calendrier);
    if (ATable->NombreArticles() == 0) ATable.reset();
}

void AjouterLignesPeriodeCalendrier(uint32_t APeriode, TXiAffichagePeriodeCalendrier& ATable, int32_t AMode,
                                    uint32_t ACalendrier) {
    TBaseXiBrv* base = BaseXiMoteur();
    TypePeriodeCalendrier p;
    if (!base || !base->XiPeriodeCalendrier()->TryLireArticle(APeriode, p)) return;
    ATable.ReinitialiserFenetre();
    TypeDomaine d = p.DomainePeriode * CDomainePlein;
    // A whole-year period is not shown: every week, or every week of the school year.
    if (d == CDomainePlein || d == base->ParametresAnnee()->DomaineAnnee() * CDomainePlein) return;
    uint32_t alternance = base->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    if (AMode == 0) alternance = base->XiRelationAlternancePeriodeCalendrierCalendrier()->AlternanceDeLaPeriode(APeriode, ACalendrier);
    if (AMode == 4) {
        TypeAffichagePeriodeCalendrier r;
        r.DomainePeriode = d;
        r.Identifiant = APeriode;
        r.LibellePeriode = p.Libelle;
        r.Abreviation = p.Abreviation;
        r.Couleur = p.Couleur;
        r.EstCloturee = p.EstCloturee;
        ATable.CreerArticle(r);
        return;
    }
    const uint32_t nombre = uint32_t(base->RequetesDomaines()->NombreSemainesAvecCours(p.DomainePeriode));
    for (int32_t rang = 1; !d.EstVide(); ++rang) {
        const uint32_t premiere = d.PremiereSemaine();
        uint32_t derniere = premiere;
        while (derniere < 52 && d.Contient(derniere + 1)) ++derniere;
        TypeDomaine run;
        run.AjouterIntervalle(premiere, derniere);
        d.EnleverDomaine(run);
        TypeAffichagePeriodeCalendrier r;
        r.DomainePeriode = run;
        r.Couleur = p.Couleur;
        r.EstCloturee = p.EstCloturee;
        if (AMode == 0 || AMode == 2 || AMode == 3) {
            r.Identifiant = APeriode;
            r.LibellePeriode = p.Libelle;
        }
        if (AMode == 0) {
            r.Abreviation = p.Abreviation;
            r.NumeroAlternance = alternance;
            r.NombreSemaines = nombre;
            r.ValeurTri = premiere * 100 + nombre;
        }
        if (AMode == 3 && !(rang == 1 && d.EstVide())) r.LibellePeriode = p.Libelle + u" (" + IntToStr(rang) + u")";
        ATable.CreerArticle(r);
    }
}

String TexteDateDebutDomaine(const TypeDomaine& ADomaine, int32_t AJour, TDateTime ABorne, TDateTime ADebutSemaine1) {
    if ((ADomaine * CDomainePlein).EstVide()) return {};
    double x = AJour + double(ADebutSemaine1) + 7.0 * (double((ADomaine * CDomainePlein).PremiereSemaine()) - 1);
    if (x < double(ABorne)) x = double(ABorne);
    return TexteDate(TDateTime(x));
}

String TexteDateFinDomaine(const TypeDomaine& ADomaine, int32_t AJour, TDateTime ABorne, TDateTime ADebutSemaine1) {
    if ((ADomaine * CDomainePlein).EstVide()) return {};
    double x = AJour + double(ADebutSemaine1) + 7.0 * (double((ADomaine * CDomainePlein).DerniereSemaine()) - 1) + 6;
    if (x > double(ABorne)) x = double(ABorne);
    return TexteDate(TDateTime(x));
}

String TexteDateDebutLigne(const TXiAffichagePeriodeCalendrier& ATable, int32_t AJour, TDateTime ABorne,
                           TDateTime ADebutSemaine1) {
    return TexteDateDebutDomaine(ATable.Contenu.DomainePeriode, AJour, ABorne, ADebutSemaine1);
}

String TexteDateFinLigne(const TXiAffichagePeriodeCalendrier& ATable, int32_t AJour, TDateTime ABorne,
                         TDateTime ADebutSemaine1) {
    return TexteDateFinDomaine(ATable.Contenu.DomainePeriode, AJour, ABorne, ADebutSemaine1);
}
