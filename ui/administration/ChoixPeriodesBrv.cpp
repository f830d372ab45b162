#include "ui/administration/ChoixPeriodesBrv.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "foundation/calendar/MethodesDomaine.h"
#include "foundation/rtl/Exceptions.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "ui/controls/ChainesQt.h"

#include <QFont>

namespace {

TypeDomaine Complet() {
    TypeDomaine d;
    d.AjouterIntervalle(1, 52);
    return d;
}

bool MemesSemaines(const TypeDomaine& A, const TypeDomaine& B) {
    return (A.Bits() & MasqueBitsDomaine) == (B.Bits() & MasqueBitsDomaine);
}

} // namespace

TVqChoixPeriodesBrivel::TVqChoixPeriodesBrivel(QWidget* AParent) : TVqChoixPeriodes(AParent) {
    SetLibelle(QStringLiteral("Année"));
    SurAccederCouleurPeriode = [this](TVqChoixPeriodes*, int ARang, const TypeDomaine& ADomaine) {
        return CouleurPeriode(ARang, ADomaine);
    };
    SurAccederInfoFantome = [this](TVqChoixPeriodes*, int ARang, const TypeDomaine& ADomaine) {
        return InfoPeriode(ARang, ADomaine);
    };
    SurAccederNomPeriode = [this](TVqChoixPeriodes*, int ARang, const TypeDomaine& ADomaine) {
        return NomPeriode(ARang, ADomaine);
    };
    QFont police(QStringLiteral("Arial"), 10);
    police.setBold(true);
    SetFontLibelle(police);
}

uint32_t TVqChoixPeriodesBrivel::PeriodeDuDomaine(int ARangCalendrier, const TypeDomaine& ADomaine) const {
    if (!FBase || !FBase->XiPeriodeCalendrier()) return 0;
    TXiPeriodeCalendrier* periodes = FBase->XiPeriodeCalendrier();
    const TypeDomaine annee = FBase->ParametresAnnee() ? FBase->ParametresAnnee()->DomaineAnnee() : TypeDomaine{};
    if (ADomaine.EstVide() || MemesSemaines(ADomaine, annee) || MemesSemaines(ADomaine, Complet()))
        return periodes->NumeroPeriodeAnneeComplete();
    TXiCalendrier* calendriers = FBase->XiCalendrier();
    TXiRelationAlternancePeriodeCalendrierCalendrier* relations = FBase->XiRelationAlternancePeriodeCalendrierCalendrier();
    if (!calendriers || !relations) return 0;
    const uint32_t calendrier = calendriers->CalendrierDeRang(uint32_t(ARangCalendrier));
    if (calendrier == 0) return 0;
    uint32_t premiere = 0;
    for (uint32_t s = 1; s <= 52 && premiere == 0; ++s)
        if (ADomaine.FSemaines.Contains(uint8_t(s))) premiere = s;
    for (uint32_t n : relations->NumerosPeriodesDuCalendrier(calendrier, mpcSansAnneeComplete)) {
        TypePeriodeCalendrier p;
        periodes->LireArticle(n, p);
        if (p.DomainePeriode.FSemaines.Contains(uint8_t(premiere))) return n;
    }
    return 0;
}

TColor TVqChoixPeriodesBrivel::CouleurPeriode(int ARangCalendrier, const TypeDomaine& ADomaine) const {
    try {
        if (const uint32_t n = PeriodeDuDomaine(ARangCalendrier, ADomaine)) {
            TypePeriodeCalendrier p;
            FBase->XiPeriodeCalendrier()->LireArticle(n, p);
            return p.Couleur;
        }
    } catch (const Exception&) {
    }
    return 0xFFFFFF;
}

QString TVqChoixPeriodesBrivel::InfoPeriode(int ARangCalendrier, const TypeDomaine& ADomaine) const {
    try {
        if (const uint32_t n = PeriodeDuDomaine(ARangCalendrier, ADomaine)) {
            TypePeriodeCalendrier p;
            FBase->XiPeriodeCalendrier()->LireArticle(n, p);
            QString info = QTexte(p.Libelle);
            if (!FBase->XiPeriodeCalendrier()->EstPeriodeAnneeComplete(n) && FBase->ParametresAnnee()) {
                const TParametresAnnee* a = FBase->ParametresAnnee();
                info += QStringLiteral(" (%1)").arg(QTexte(TMethodesDomaine::ToStrDate(
                    p.DomainePeriode, a->DateDebutPremiereSemaine(), a->PremiereDate(), a->DerniereDate(), 0, 6,
                    u"tiret dd mm yyyy")));
            }
            return info;
        }
    } catch (const Exception&) {
    }
    return QStringLiteral(" ");
}

QString TVqChoixPeriodesBrivel::NomPeriode(int ARangCalendrier, const TypeDomaine& ADomaine) const {
    if (!FBase) return {};
    try {
        if (const uint32_t n = PeriodeDuDomaine(ARangCalendrier, ADomaine)) {
            TypePeriodeCalendrier p;
            FBase->XiPeriodeCalendrier()->LireArticle(n, p);
            const QString nom = QTexte(p.Libelle);
            if (p.DomainePeriode.NombreSemaines() == 1 || !TexteTientDansDomaine(nom, ADomaine))
                return QTexte(p.Abreviation);
            return nom;
        }
    } catch (const Exception&) {
    }
    return {};
}

bool TVqChoixPeriodesBrivel::InitialiserDepuisBase(TBaseXiBrv* ABase, uint32_t APeriode) {
    FBase = ABase;
    TXiCalendrier* calendriers = ABase ? ABase->XiCalendrier() : nullptr;
    TXiPeriodeCalendrier* periodes = ABase ? ABase->XiPeriodeCalendrier() : nullptr;
    TXiRelationAlternancePeriodeCalendrierCalendrier* relations =
        ABase ? ABase->XiRelationAlternancePeriodeCalendrierCalendrier() : nullptr;
    if (!calendriers || !periodes || !relations || calendriers->NombreArticles() == 0) return false;
    SetNombreCalendrier(int(calendriers->NombreArticles()));
    if (const TParametresAnnee* a = ABase->ParametresAnnee()) {
        SetPremierJour(a->DateDebutPremiereSemaine());
        SetDernierJour(a->DateFinDerniereSemaine());
    }
    for (int i = 1; i <= NombreCalendrier(); ++i) {
        ReinitialiserCalendrier(i);
        const uint32_t calendrier = calendriers->CalendrierDeRang(uint32_t(i));
        TypeDomaine cloture;
        for (uint32_t n : relations->NumerosPeriodesDuCalendrier(calendrier, mpcSansAnneeComplete)) {
            TypePeriodeCalendrier p;
            periodes->LireArticle(n, p);
            DecouperCalendrier(i, p.DomainePeriode);
            if (p.EstCloturee) cloture = TypeDomaine::DepuisBits(cloture.Bits() | p.DomainePeriode.Bits());
        }
        SetDomaineCloture(i, cloture);
    }
    TypePeriodeCalendrier choisie;
    const bool selection = APeriode != 0 && periodes->Existe(APeriode) && !periodes->EstPeriodeAnneeComplete(APeriode);
    SetSelectionne(selection);
    if (selection) {
        periodes->LireArticle(APeriode, choisie);
        for (int i = 1; i <= NombreCalendrier(); ++i) {
            SetMaskDomaine(i, TypeDomaine{});
            if (relations->ExisteRelationPeriodeCalendrier(APeriode, calendriers->CalendrierDeRang(uint32_t(i))))
                SetMaskDomaine(i, choisie.DomainePeriode);
        }
    }
    return true;
}
