#include "printing/rapports/Rapport.h"

#include "foundation/objects/Progression.h"
#include "foundation/properties/Proprietes.h"
#include "foundation/rtl/Format.h"
#include "printing/commun/ExceptionsImpression.h"
#include "printing/rapports/DessinImp.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace impression_messages;

// --- Block ---------------------------------------------------------------------------------------

void TBlocImpression::Reset(QPainter* ACanvas, const QRect& ARect) {
    FCanvas = ACanvas;
    FRect = ARect;
    NumLigneRef = PosLigneRef = Reserve = 0;
    FHauteurCellule = ARect.height();
    FColonnes = nullptr;
}

void TBlocImpression::SetColonnes(TColonnesImprimable* AVal) {
    FColonnes = AVal;
    if (AVal) AVal->SetLargeurVisible(FRect.width());
}

void TBlocImpression::SetHauteurCellule(int32_t AValue) {
    FHauteurCellule = AValue == -1 ? FRect.height() - Reserve - PosLigneRef : AValue;
}

int32_t TBlocImpression::GetNbLignesLibres() const {
    return FHauteurCellule > 0 ? (FRect.height() - Reserve - PosLigneRef) / FHauteurCellule : 0;
}

void TBlocImpression::SetNbLignesLibres(int32_t AValue) {
    if (AValue > 0) FHauteurCellule = (FRect.height() - Reserve - PosLigneRef) / AValue;
}

QRect TBlocImpression::GetCellulesParNombre(int32_t ANumLigne, int32_t ANumCol, int32_t ANbLignes, int32_t ANbCols) const {
    const int32_t haut = FRect.top() + PosLigneRef + (ANumLigne - NumLigneRef) * FHauteurCellule;
    int32_t gauche = FRect.left(), droite = FRect.left() + FRect.width();
    if (FColonnes && (FColonnes || ANumCol != 0 || ANbCols != -1)) {
        gauche = FRect.left() + FColonnes->GetOffsetColonne(ANumCol);
        if (ANbCols >= 0) droite = FRect.left() + FColonnes->GetOffsetColonne(ANumCol + ANbCols);
    }
    return QRect(gauche, haut, droite - gauche, ANbLignes * FHauteurCellule);
}

void TBlocImpression::AvancerLigneRef(int32_t ADeltaLignes, bool ANumeroSuit) {
    PosLigneRef += ADeltaLignes * FHauteurCellule;
    if (ANumeroSuit) NumLigneRef += ADeltaLignes;
}

void TBlocImpression::AvancerALaReserve() {
    PosLigneRef = FRect.height() - Reserve;
    NumLigneRef = 0;
    FHauteurCellule = Reserve;
}

bool TBlocImpression::ContientRect(const QRect& r) const {
    return r.left() >= FRect.left() && r.top() >= FRect.top() && r.left() + r.width() <= FRect.left() + FRect.width() &&
           r.top() + r.height() <= FRect.top() + FRect.height();
}

void TBlocImpression::EncadrerRect(const QRect& ARect, uint8_t ATraits) const {
    if (ATraits == 0) return;
    if (!ContientRect(ARect)) throw EExceptionImpressionAnnoncee(RS_ZoneTropPetite);
    TypeTraitsCellule traits;
    for (uint8_t b = 0; b < 5; ++b)
        if (ATraits >> b & 1) traits.Include(TypeTraitCellule(b));
    TDessinImp::EncadrerRect(*FCanvas, ARect, traits);
}

void TBlocImpression::PeindreRect(const QRect& ARect, QColor AColor) const { TDessinImp::PeindreRect(*FCanvas, ARect, AColor); }

std::bitset<256> TRepartiteurBloc::NbExactsPourRepartirBlocs() {
    std::bitset<256> r;
    for (int32_t n : {1, 2, 3, 4, 6, 8, 9, 10, 12, 15, 16, 18, 20, 25, 36, 49, 64}) r.set(size_t(n));
    return r;
}

QSize TRepartiteurBloc::RepartirBlocs(int32_t n, TPrinterOrientation AOrientation) const {
    struct TLigne {
        int32_t Jusque, Colonnes, Rangs;
    };
    static constexpr TLigne cTable[] = {{1, 1, 1},   {2, 1, 2},   {3, 1, 3},   {4, 2, 2},   {6, 2, 3},
                                        {8, 2, 4},   {9, 3, 3},   {10, 2, 5},  {12, 3, 4},  {15, 3, 5},
                                        {16, 4, 4},  {18, 3, 6},  {20, 4, 5},  {25, 5, 5},  {36, 6, 6},
                                        {49, 7, 7},  {64, 8, 8}};
    QSize r(1, 1);
    if (n >= 2 && n <= 64)
        for (const TLigne& l : cTable)
            if (n <= l.Jusque) {
                r = QSize(l.Colonnes, l.Rangs);
                break;
            }
    return AOrientation == poLandscape ? r.transposed() : r;
}

bool TReservationRectsNumeroPage::AjouterPage(int32_t ANumeroPage) {
    for (const auto& c : FCouples)
        if (c.first == ANumeroPage) return false;
    FCouples.push_back({ANumeroPage, QRect()});
    return true;
}

QRect TReservationRectsNumeroPage::GetRectPageNumero(int32_t ANumeroPage) const {
    for (const auto& c : FCouples)
        if (c.first == ANumeroPage) return c.second;
    return QRect();
}

int32_t TReservationRectsNumeroPage::LargeurTexteEnPixels(QPainter& ACanvas) const {
    ACanvas.save();
    TDessinImp::FixerPolice(ACanvas, Police.Nom, Police.TailleSouhaitee);
    const String texte = String(LibellePage ? u"Page " : u"") + (AvecPageTotale ? u"99/99" : u"99");
    const int32_t l = TDessinImp::LargeurTexte(ACanvas, texte);
    ACanvas.restore();
    return l;
}

// --- Printable -----------------------------------------------------------------------------------

TImprimable::TImprimable(TRapport* ARapport) : FRapport(ARapport), FOptions(std::make_unique<TOptionsImprimable>()) {
    FRapport->FImprimables.push_back(this);
}

TImprimable::~TImprimable() {
    auto& l = FRapport->FImprimables;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void TImprimable::TailleBloc(bool, bool, QSize& ATaille, TypeOptionsBlocImp& AOptions) {
    AOptions = {impBlocHauteurFixe};
    ATaille = FRapport->DecoupageRegulierDeLaPage(1, 1, FOptions->GouttieresBlocs);
}

void TImprimable::Initialiser() {
    FRapport->InitProgression(0);
    Vider();
}

bool TImprimable::DoitImprimerRenvois() {
    if (!ARenvois() || FOptions->RenvoisSontDelegues) return false;
    switch (FOptions->GestionRenvois) {
    case impRenvoisSousBloc:
    case impRenvoisApresPage:
        return true;
    case impRenvoisCumulesALaFin:
        return EstEpuise();
    default:
        return false;
    }
}

void TImprimable::LireOptions(const TProprietes& AProprietes) {
    if (const TProprietes* p = AProprietes.Get<TProprietes*>(u"OptionsImprimable", nullptr)) FOptions->LireProps(*p);
}

void TImprimable::EcrireOptions(TProprietes& AProprietes) const {
    AProprietes.Ajouter(u"OptionsImprimable", static_cast<TProprietes*>(nullptr));
    FOptions->EcrireProps(*AProprietes.Get<TProprietes*>(u"OptionsImprimable", nullptr));
}

bool TImprimable::NouveauDocument(int32_t, String& ANomDocument) {
    ANomDocument.clear();
    return false;
}

TPrinterOrientation TImprimable::GetOrientationCourante() { return FRapport->FSauvegardeOrientation; }

bool TImprimable::ResteAImprimer() { return !EstEpuise() || (ARenvois() && !FOptions->RenvoisSontDelegues); }

void TImprimable::AffecterPoliceParDefaut(TBlocImpression& ABloc) const {
    QFont f = ABloc.Canvas().font();
    f.setFamily(EnQString(FOptions->Police.Nom));
    f.setPixelSize(std::max(FOptions->Police.TailleSouhaiteeEnPixels(0), 1));
    f.setBold(false);
    f.setItalic(false);
    ABloc.Canvas().setFont(f);
    ABloc.Canvas().setPen(Qt::black);
}

QRect TImprimable::RectReduitDesMarges(const QRect& r) const {
    const TMarges& m = FOptions->MargesTexte;
    const int32_t gauche = r.left() + m.GaucheEnPixels(), haut = r.top() + m.HautEnPixels();
    const int32_t droite = std::max(r.left() + r.width() - m.DroiteEnPixels(), gauche);
    const int32_t bas = std::max(r.top() + r.height() - m.BasEnPixels(), haut);
    return QRect(gauche, haut, droite - gauche, bas - haut);
}

void TImprimable::EcrireTexteAjusteAvecMarges(QPainter& c, const QRect& ARect, const String& ATexte, int32_t ATailleMin,
                                              TAlignment h, TAlignment v) const {
    const QRect r = RectReduitDesMarges(ARect);
    if (r.width() <= 0 || r.height() <= 0) return;
    TDessinImp::EcrireTexteAjuste(c, r, ATexte, ATailleMin ? ATailleMin : FOptions->Police.TailleMinEnPixels(), h, v,
                                  true, u".");
}

// --- Target --------------------------------------------------------------------------------------

void TCibleRapport::AjouterPageDocument(int32_t ANumeroPage) {
    String nom;
    if (TImprimable* p = FRapport->ImprimableCourant()) p->NouveauDocument(ANumeroPage, nom);
    FListeDocuments.AjouterPage(nom, ANumeroPage, FRapport->Options().Orientation);
}

void TCibleRapport::LireOptions(const TProprietes& AProprietes) { FOptions->LireProps(AProprietes); }
void TCibleRapport::EcrireOptions(TProprietes& AProprietes) const { FOptions->EcrireProps(AProprietes); }
void TCibleRapport::LancerApercu() { FRapport->GenererPages(); }
void TCibleRapport::LibererApercu() { FRapport->LibererPages(); }

// --- Report --------------------------------------------------------------------------------------

TRapport::TRapport() : FRepartiteurBloc(std::make_unique<TRepartiteurBloc>()), FOptions(std::make_unique<TOptionsRapport>()) {}

TRapport::~TRapport() {
    // The targets are their owner's and may be gone already.
    FCibleCourante = nullptr;
    LibererPages();
    while (!FImprimables.empty()) delete FImprimables.back();
}

bool TRapport::Lancer() { return FCibleCourante && FCibleCourante->Lancer(); }

void TRapport::LancerApercu() {
    FEstApercu = true;
    if (FCibleCourante) FCibleCourante->LancerApercu();
}

void TRapport::LibererApercu() {
    FEstApercu = false;
    if (FCibleCourante) FCibleCourante->LibererApercu();
}

void TRapport::SetRangePage(int32_t APremierePage, int32_t ADernierePage) {
    if (!FCibleCourante) return;
    FCibleCourante->ListeDocuments().SetPremierePage(APremierePage);
    FCibleCourante->ListeDocuments().SetDernierePage(ADernierePage);
}

void TRapport::InitProgression(int32_t AMax) {
    if (Progression) Progression->SetMaximum(AMax);
}

void TRapport::Progresser(int32_t AVariation) {
    if (InterruptionDemandee && InterruptionDemandee()) throw EExceptionImpressionInterruption(RS_Interruption);
    if (Progression) Progression->Avancer(AVariation);
}

void TRapport::TitreInfoProgression(const String& ATitre) {
    if (Progression) Progression->SetTitre(ATitre);
}

QSize TRapport::DecoupageRegulier(int32_t nx, int32_t ny, const TGouttieres& g, QSize t) {
    return QSize((t.width() - g.HorizontalEnPixels() * (nx - 1)) / nx, (t.height() - g.VerticalEnPixels() * (ny - 1)) / ny);
}

QSize TRapport::DecoupageRegulierDeLaPage(int32_t nx, int32_t ny, const TGouttieres& g) const {
    return DecoupageRegulier(nx, ny, g, FTaillePage);
}

TRapport::TPage TRapport::CreerPage() const {
    TPage p;
    p.Image = std::make_unique<QPicture>();
    p.Canevas = std::make_unique<QPainter>(p.Image.get());
    return p;
}

QPainter* TRapport::CanevasCourant() const {
    if (FTampon) return FTampon->Canevas.get();
    return FListePages.empty() ? nullptr : FListePages.back().Canevas.get();
}

const QPicture* TRapport::PageApercu(int32_t ANum) const {
    return ANum >= 1 && ANum <= NombrePagesApercu() ? FListePages[size_t(ANum - 1)].Image.get() : nullptr;
}

QSize TRapport::TaillePageApercu(int32_t ANum) const {
    return ANum >= 1 && ANum <= NombrePagesApercu() ? FListePages[size_t(ANum - 1)].Taille : QSize();
}

const QPicture* TRapport::PageApercuParOrdre(int32_t AOrdre) const {
    if (!FCibleCourante) return PageApercu(AOrdre);
    int32_t k = 0;
    const TListeDocuments& l = FCibleCourante->ListeDocuments();
    for (int32_t d = 0; d < l.Count(); ++d)
        for (const ::TPage& p : l.GetValeur(d)->Pages)
            if (++k == AOrdre) return PageApercu(p.FNumeroPage);
    return nullptr;
}

void TRapport::TerminerPages() {
    for (TPage& p : FListePages)
        if (p.Canevas) p.Canevas->end(), p.Canevas.reset();
}

void TRapport::LibererPages() {
    for (TPage& p : FListePages)
        if (p.Canevas) p.Canevas->end();
    FListePages.clear();
    FTampon.reset();
    GConvertisseurUnitesImp.reset();
    if (FCibleCourante) {
        FCibleCourante->RestaurerCible();
        FCibleCourante->ListeDocuments().Clear();
    }
    FImprimableCourant = nullptr;
}

bool TRapport::LireOptions(const TProprietes& AProprietes) {
    FOptions->LireProps(*AProprietes.GetAvecException(u"OptionsRapport").AsProprietes());
    for (size_t i = 0; i < FImprimables.size(); ++i)
        FImprimables[i]->LireOptions(
            *AProprietes.GetAvecException(u"Imprimable" + IntToStr(int64_t(i + 1))).AsProprietes());
    return true;
}

bool TRapport::EcrireOptions(TProprietes& AProprietes) const {
    try {
        AProprietes.Ajouter(u"OptionsRapport", static_cast<TProprietes*>(nullptr));
        FOptions->EcrireProps(*AProprietes.Get<TProprietes*>(u"OptionsRapport", nullptr));
        for (size_t i = 0; i < FImprimables.size(); ++i) {
            const String cle = u"Imprimable" + IntToStr(int64_t(i + 1));
            AProprietes.Ajouter(cle, static_cast<TProprietes*>(nullptr));
            FImprimables[i]->EcrireOptions(*AProprietes.Get<TProprietes*>(cle, nullptr));
        }
        return true;
    } catch (...) {
        return false;
    }
}

void TRapport::GenererPages() {
    if (!FCibleCourante) throw EExceptionImpression(u"Aucune cible d'impression");
    FCibleCourante->ConfigurerCible();
    GConvertisseurUnitesImp = FCibleCourante->CreerConvertisseur();
    FGenerationEnCours = true;
    try {
        Construire();
        FGenerationEnCours = false;
        TerminerPages();
    } catch (...) {
        FGenerationEnCours = false;
        LibererPages();
        throw;
    }
}

void TRapport::Construire() {
    FReservationRectsNumeroPage.Vider();
    FSauvegardeOrientation = FOptions->Orientation;
    // The orientation comes back once the last page is finished: that page is laid out, put in
    // its document and copied for cutting in its own orientation, not the report's.
    struct TRestauration {
        TOptionsRapport& Options;
        TPrinterOrientation Orientation;
        ~TRestauration() { Options.Orientation = Orientation; }
    } restauration{*FOptions, FSauvegardeOrientation};
    FBlocPrete = nullptr;
    FPageSupprimee = FEnRenvois = false;
    FPageVierge = FImprime = true;
    bool resultat = false;
    try {
        if (FSourcesImprimable.empty()) {
            resultat = ImprimerSource(nullptr);
        } else {
            for (auto& s : FSourcesImprimable) {
                try {
                    resultat = ImprimerSource(s.get()) || resultat;
                } catch (const EAbortImpressionSource&) {
                }
            }
        }
    } catch (...) {
        if (FBlocPrete) ReleaseBloc(FBlocPrete, false);
        throw;
    }
    if (FBlocPrete) ReleaseBloc(FBlocPrete, false);
    if (!resultat) throw EExceptionImpressionAucuneDonnee();
    if (!FListePages.empty() && !FPageSupprimee && (!FPageVierge || FImprime)) FinirPage();
    ImprimerNumerosPage();
    FReservationRectsNumeroPage.Vider();
}

void TRapport::NouvellePageImprimable(TImprimable&) {
    if (FBlocPrete) ReleaseBloc(FBlocPrete, false);
    NouvellePage(false);
    FPageVierge = true;
}

bool TRapport::ImprimerSource(TSourceImprimable* S) {
    bool resultat = false;
    for (size_t i = 0; i < FImprimables.size(); ++i) {
        TImprimable& P = *FImprimables[i];
        // The page in progress goes to its document under the printable that drew it, but it is
        // finished (header, footer, copies for cutting) only once no printable draws on it any
        // more: finished here, the next printable's blocks went under a header and footer drawn
        // twice, and onto the sheet after its copies had been laid.
        const bool pageEnCours = !FListePages.empty() && !FPageSupprimee;
        if (pageEnCours) FCibleCourante->AjouterPageDocument(NombrePagesApercu());
        FImprimableCourant = &P;
        P.SetSourceImprimable(S);
        P.Initialiser();
        try {
            if (!FListePages.empty()) {
                if (!S || (S->SautPageForcer && i == 0) ||
                    (!FPageVierge && P.GetOrientationCourante() != FOptions->Orientation)) {
                    if (FBlocPrete) ReleaseBloc(FBlocPrete, false);
                    FImprime = false;
                    FPageVierge = true;
                    FEnRenvois = false;
                    if (pageEnCours) FinirPage();
                    NouvellePage(true);
                }
            } else {
                // The first page is as blank as any new one: a first resource with nothing to
                // print (a teacher without courses) leaves no page of header and footer alone.
                FImprime = false;
                FPageVierge = true;
                FEnRenvois = false;
                NouvellePage(true);
                CalculerPage();
                PreparerPage();
            }
            while (P.ResteAImprimer()) {
                QSize taille;
                TypeOptionsBlocImp opts;
                P.TailleBloc(FPageVierge, FEnRenvois, taille, opts);
                if (opts.Contains(impBlocIgnorer) && !FEnRenvois && !P.EstEpuise()) {
                    FImprime = false;
                    P.Avancer();
                    continue;
                }
                const TGouttieres& g = P.Options().GouttieresBlocs;
                FBlocPrete = GetBloc(&g, taille, opts.Contains(impBlocAGauche));
                if (P.EstEpuise() && FPageVierge && P.DoitImprimerRenvois()) {
                    if (FBlocPrete) ReleaseBloc(FBlocPrete, true);
                    FEnRenvois = true;
                    P.TailleBloc(FPageVierge, true, taille, opts);
                    FBlocPrete = GetBloc(&g, taille, opts.Contains(impBlocAGauche));
                } else if (!FPageVierge && (!FBlocPrete || opts.Contains(impBlocNouvellePage))) {
                    if (FBlocPrete) ReleaseBloc(FBlocPrete, false);
                    NouvellePage(false);
                    FPageVierge = true;
                    FEnRenvois = P.DoitImprimerRenvois();
                    P.TailleBloc(true, FEnRenvois, taille, opts);
                    FBlocPrete = GetBloc(&g, taille, opts.Contains(impBlocAGauche));
                }
                if (!FBlocPrete) {
                    taille = DecoupageRegulierDeLaPage(1, 1, g);
                    FBlocPrete = GetBloc(&g, taille, false);
                }
                if (FBlocPrete) {
                    QFont f = FBlocPrete->Canvas().font();
                    f.setFamily(EnQString(P.Options().Police.Nom));
                    FBlocPrete->Canvas().setFont(f);
                }
                if (FBlocPrete && opts == TypeOptionsBlocImp{impBlocHauteurMinimale} && !FPageVierge &&
                    taille.height() < P.HauteurMinimale(*FBlocPrete)) {
                    ReleaseBloc(FBlocPrete, false);
                    NouvellePage(false);
                    FPageVierge = true;
                    P.TailleBloc(true, FEnRenvois, taille, opts);
                    FBlocPrete = GetBloc(&g, taille, opts.Contains(impBlocAGauche));
                }
                if (FEnRenvois) {
                    if (FBlocPrete) P.ImprimerRenvois(*FBlocPrete, !P.Options().EstRenvoisParBloc);
                    FImprime = true;
                } else if (P.EstEpuise()) {
                    FImprime = true;
                } else {
                    try {
                        FImprime = FBlocPrete && P.Imprimer(*FBlocPrete, FPageVierge);
                    } catch (const EExceptionImpressionErreur&) {
                        FImprime = false;
                    }
                    P.Avancer();
                }
                if (!FBlocPrete) continue;
                if (FImprime) {
                    resultat = true;
                    FPageVierge = false;
                    if (!opts.Contains(impBlocHauteurFixe)) AppliquerBlocAdaptatif(*FBlocPrete);
                    ReleaseBloc(FBlocPrete, false);
                } else {
                    ReleaseBloc(FBlocPrete, true);
                }
            }
            FPageSupprimee = !FImprime && FPageVierge;
            if (FPageSupprimee) {
                if (!FListePages.empty()) {
                    FListePages.back().Canevas->end();
                    FListePages.pop_back();
                }
                if (FBlocPrete) ReleaseBloc(FBlocPrete, false);
                FImprime = true;
                FPageVierge = false;
            }
        } catch (...) {
            P.Terminer();
            throw;
        }
        P.Terminer();
    }
    return resultat;
}

void TRapport::NouvellePage(bool APremierePage) {
    if (!FListePages.empty() && !APremierePage) FinirPage();
    bool change = false;
    if (FImprimableCourant) {
        const TPrinterOrientation o = FImprimableCourant->GetOrientationCourante();
        change = o != FOptions->Orientation;
        FOptions->Orientation = o;
        if (FCibleCourante) FCibleCourante->OrienterCible(o);
    }
    FListePages.push_back(CreerPage());
    FListePages.back().Taille = FCibleCourante->TaillePageEnPixels();
    if (change) CalculerPage();
    if (FListePages.size() > 1) PreparerPage();
}

void TRapport::CalculerPage() {
    const auto& c = ConvertisseurCourant();
    TMargesHautEtBas& bandes = FOptions->TaillesEnteteEtPied;
    bandes.Unite = impPixel;
    bandes.SetHaut(FOptions->EnTetePagePresente() ? FOptions->PoliceEntete.TailleSouhaiteeEnPixels(0) : 0);
    bandes.SetBas(FOptions->PolicePied.TailleSouhaiteeEnPixels(0));
    const QSize papier = FCibleCourante->TaillePapierEnPixels();
    FTaillePapier = QSize(int32_t(std::floor(c.PixelsEnMillimetresX(papier.width()))),
                          int32_t(std::floor(c.PixelsEnMillimetresY(papier.height()))));
    const QSize n = FRepartiteurBloc->RepartirBlocs(FOptions->NbRepetitionsPourMassicotage, FOptions->Orientation);
    const QSize cellule(papier.width() / n.width(), papier.height() / n.height());
    const TMarges& m = FOptions->MargesPage;
    const int32_t droite = m.DroiteEnPixels() / n.width(), gauche = m.GaucheEnPixels() / n.width();
    const int32_t haut = m.HautEnPixels() / n.height(), bas = m.BasEnPixels() / n.height();
    const TMarges& ni = FCibleCourante->Options().MargesNonImprimable;
    int32_t largeur = cellule.width() - std::max(droite, ni.DroiteEnPixels());
    int32_t hauteur = cellule.height() - std::max(bas, ni.BasEnPixels());
    FOriginePage = QPoint(std::max(gauche - ni.GaucheEnPixels(), 0), std::max(haut - ni.HautEnPixels(), 0));
    largeur -= ni.GaucheEnPixels() + FOriginePage.x();
    hauteur -= ni.HautEnPixels() + FOriginePage.y();
    FTaillePage = QSize(std::min(FTaillePage.width(), largeur), std::min(FTaillePage.height(), hauteur));
    // The footer: its lines, the owner mark under them, at least the least band.
    int32_t marque = 0;
    if (QPainter* canevas = CanevasCourant()) {
        canevas->save();
        TDessinImp::FixerPolice(*canevas, FOptions->PolicePied.Nom, std::max(FOptions->PolicePied.TailleMin, 1));
        marque = TDessinImp::HauteurTexte(*canevas);
        canevas->restore();
    }
    const int32_t f = FOptions->PolicePied.TailleSouhaiteeEnPixels(0);
    FHauteurReelPiedPage = std::max(FOptions->MargePiedPage.VerticalEnPixels() +
                                        (FOptions->AvecPied ? f * int32_t(FOptions->Pied.size()) : 0) +
                                        (FOptions->AvecCopyright ? marque : 0),
                                    bandes.BasEnPixels());
    FOriginePage.ry() += bandes.HautEnPixels();
    FTaillePage.rheight() -= bandes.HautEnPixels() + FHauteurReelPiedPage;
    // Margins, header and footer that take the whole paper (centimetres typed for millimetres)
    // leave no room for any block: every block would be lost on pages of header and footer alone.
    if (FTaillePage.width() <= 0 || FTaillePage.height() <= 0) throw EExceptionImpressionAnnoncee(RS_ZoneTropPetite);
    FOriginePourNouvellePage = FOriginePage;
    FTaillePourNouvellePage = FTaillePage;
    FPosBlocLibre = FOriginePage;
    FPosLigneLibreY = FOriginePage.y();
    FAnciennePosBlocLibre = QPoint(-1, -1);
    FAnciennePosLigneLibreY = -1;
}

void TRapport::PreparerPage() {
    if (FOptions->NbRepetitionsPourMassicotage > 1) FTampon = std::make_unique<TPage>(CreerPage());
    FOriginePage = FOriginePourNouvellePage;
    FTaillePage = FTaillePourNouvellePage;
    FPosBlocLibre = FOriginePage;
    FPosLigneLibreY = FOriginePage.y();
    if (FImprimableCourant) {
        TBlocImpression* b = GetBloc(nullptr, FTaillePage, false);
        if (b) {
            FImprimableCourant->ImprimerFondDePage(*b, FOriginePage, FTaillePage);
            ReleaseBloc(b, false);
        }
        FPosBlocLibre = FOriginePage;
        FPosLigneLibreY = FOriginePage.y();
    }
}

TBlocImpression* TRapport::GetBloc(const TGouttieres* AGouttieres, QSize t, bool AForceAGauche) {
    if (FBlocEstReserve) throw EExceptionImpression(RS_BlocVerrouille);
    FAnciennePosBlocLibre = FPosBlocLibre;
    FAnciennePosLigneLibreY = FPosLigneLibreY;
    const int32_t gh = AGouttieres ? AGouttieres->HorizontalEnPixels() : 0;
    const int32_t gv = AGouttieres ? AGouttieres->VerticalEnPixels() : 0;
    const int32_t droiteLibre = FOriginePage.x() + FTaillePage.width();
    const int32_t basLibre = FOriginePage.y() + FTaillePage.height();
    const auto depasse = [&](const QRect& r) { return r.left() + r.width() > droiteLibre || r.top() + r.height() > basLibre; };
    QRect r(FPosBlocLibre.x() + (FPosBlocLibre.x() > FOriginePage.x() ? gh : 0),
            FPosBlocLibre.y() + (FPosBlocLibre.y() > FOriginePage.y() ? gv : 0), t.width(), t.height());
    if (AForceAGauche || depasse(r)) {
        r = QRect(FOriginePage.x(), FPosLigneLibreY + (FPosLigneLibreY > FOriginePage.y() ? gv : 0), t.width(), t.height());
        if (depasse(r)) {
            FAnciennePosBlocLibre = QPoint(-1, -1);
            FAnciennePosLigneLibreY = -1;
            return nullptr;
        }
        FPosBlocLibre = QPoint(r.left() + r.width(), FPosLigneLibreY);
        FPosLigneLibreY = r.top() + r.height();
    } else {
        FPosBlocLibre.rx() = r.left() + r.width();
        FPosLigneLibreY = std::max(FPosLigneLibreY, r.top() + r.height());
    }
    QPainter* c = CanevasCourant();
    c->setClipping(false);
    FBloc.Reset(c, r);
    FBlocEstReserve = true;
    return &FBloc;
}

void TRapport::ReleaseBloc(TBlocImpression*& ABloc, bool AEstResteVierge) {
    FBlocEstReserve = false;
    if (AEstResteVierge && FAnciennePosLigneLibreY >= 0) {
        FPosBlocLibre = FAnciennePosBlocLibre;
        FPosLigneLibreY = FAnciennePosLigneLibreY;
    }
    FAnciennePosBlocLibre = QPoint(-1, -1);
    FAnciennePosLigneLibreY = -1;
    ABloc = nullptr;
}

void TRapport::EffacerPageComplete(QPainter& c) {
    const auto& conv = ConvertisseurCourant();
    c.fillRect(QRect(0, 0, conv.CentimetresEnPixelsX(FTaillePapier.width() / 100.0L),
                     conv.CentimetresEnPixelsY(FTaillePapier.height() / 100.0L)),
               Qt::white);
}

void TRapport::FinirPage() {
    const int32_t numero = NombrePagesApercu();
    FCibleCourante->AjouterPageDocument(numero);
    QPainter& c = *CanevasCourant();
    c.save();
    const QPoint origine = FOriginePourNouvellePage;
    const QSize taille = FTaillePourNouvellePage;
    if (FOptions->EnTetePagePresente()) {
        const int32_t bande = FOptions->TaillesEnteteEtPied.HautEnPixels();
        TDessinImp::FixerPolice(c, FOptions->PoliceEntete.Nom, std::max(FOptions->PoliceEntete.TailleSouhaitee, 1));
        c.setPen(Qt::black);
        String droite;
        const auto ajouter = [&](const String& s) {
            if (s.empty()) return;
            if (!droite.empty()) droite += u" - ";
            droite += s;
        };
        if (FOptions->AvecDate) ajouter(FormatDateTime(u"dd/mm/yyyy hh:nn", Now()));
        if (FOptions->AvecPage) {
            const TListeDocuments& l = FCibleCourante->ListeDocuments();
            // The page's rank in its own document: a resource met again after another one (two
            // teachers of one name) adds its pages to its document, which is then not the last.
            const auto rangDansSonDocument = [&] {
                for (int32_t d = 0; d < l.Count(); ++d) {
                    int32_t position = 0;
                    if (l.GetValeur(d)->Pages.FindPos(::TPage{numero, FOptions->Orientation}, position))
                        return position + 1;
                }
                return l.NombrePagesDocumentCourant();
            };
            const int32_t rang = FCibleCourante->Options().UnDocumentParRessource ? rangDansSonDocument()
                                                                                  : l.DocumentUnique().Pages.Count();
            ajouter(Format(u"Page %d", rang));
        }
        if (FOptions->AvecBase) ajouter(FOptions->NomBase);
        const String gauche = FOptions->AvecEtab ? FOptions->EnteteGauche : String();
        const QRect r(origine.x(), origine.y() - bande, taille.width(), bande);
        TDessinImp::EcrireTextesDroiteEtGaucheAjustes(c, r, droite, gauche, FOptions->PoliceEntete.TailleMinEnPixels(),
                                                      taLeftJustify);
        if (FOptions->DebugTrace) TTraceDebug::TraceZone(c, r, Qt::blue, u"debug entete");
    }
    TDessinImp::FixerPolice(c, FOptions->PolicePied.Nom, std::max(FOptions->PolicePied.TailleMin, 1));
    c.setPen(Qt::black);
    const int32_t y = origine.y() + taille.height() + FHauteurReelPiedPage;
    if (FOptions->AvecPied && !FOptions->Pied.empty()) {
        const int32_t f = FOptions->PolicePied.TailleSouhaiteeEnPixels(0);
        const int32_t n = int32_t(FOptions->Pied.size());
        for (int32_t i = 0; i < n; ++i)
            TDessinImp::EcrireTexte(c, QRect(origine.x(), y - f * (n - i), taille.width(), f), FOptions->Pied[size_t(i)],
                                    taLeftJustify, taCenter, true, u".");
    }
    if (FOptions->DebugTrace)
        TTraceDebug::TraceZone(c, QRect(origine.x(), y - FHauteurReelPiedPage, taille.width(), FHauteurReelPiedPage),
                               Qt::red, u"debug pied");
    c.restore();
    DupliquerPage();
}

void TRapport::DupliquerPage() {
    if (!FTampon) return;
    FTaillePage = FCibleCourante->TaillePageEnPixels();
    const QSize n = FRepartiteurBloc->RepartirBlocs(FOptions->NbRepetitionsPourMassicotage, FOptions->Orientation);
    const QSize cellule(FTaillePage.width() / n.width(), FTaillePage.height() / n.height());
    FOriginePage = QPoint(0, 0);
    FPosBlocLibre = FOriginePage;
    FPosLigneLibreY = 0;
    FTampon->Canevas->end();
    FTampon->Canevas.reset();
    const std::unique_ptr<TPage> tampon = std::move(FTampon);
    TPage& feuille = FListePages.back();
    QPainter& page = *feuille.Canevas;
    while (TBlocImpression* b = GetBloc(nullptr, cellule, false)) {
        page.drawPicture(b->Rect().topLeft(), *tampon->Image);
        feuille.Copies.push_back(b->Rect().topLeft());
        ReleaseBloc(b, false);
    }
    FOriginePage = FOriginePourNouvellePage;
    FTaillePage = FTaillePourNouvellePage;
}

void TRapport::ImprimerNumerosPage() {
    if (FReservationRectsNumeroPage.Vide() || !FCibleCourante) return;
    const TListeDocuments& l = FCibleCourante->ListeDocuments();
    const TReservationRectsNumeroPage& res = FReservationRectsNumeroPage;
    for (int32_t d = 0; d < l.Count(); ++d) {
        const TDocument& doc = *l.GetValeur(d);
        int32_t k = 0;
        for (const ::TPage& p : doc.Pages) {
            ++k;
            const QRect r = res.GetRectPageNumero(p.FNumeroPage);
            if (r.isNull() || !(res.AvecPageDeDocumentUnique || doc.Pages.Count() > 1)) continue;
            const TPage& feuille = FListePages[size_t(p.FNumeroPage - 1)];
            QPainter* c = feuille.Canevas.get();
            if (!c) continue;
            c->save();
            TDessinImp::FixerPolice(*c, res.Police.Nom, res.Police.TailleSouhaitee);
            QFont f = c->font();
            f.setBold(res.Style.Contains(fsBold));
            f.setItalic(res.Style.Contains(fsItalic));
            c->setFont(f);
            c->setPen(Qt::black);
            String texte = res.AvecPageTotale ? Format(u"%d/%d", k, doc.Pages.Count()) : Format(u"%d", k);
            if (res.LibellePage) texte = u"Page " + texte;
            // The numbers are known once every page is made, after the copies for cutting were
            // laid: each copy gets its own, where the page reserved it.
            const std::vector<QPoint> copies = feuille.Copies.empty() ? std::vector<QPoint>{QPoint()} : feuille.Copies;
            for (const QPoint& decalage : copies) {
                const QRect zone = r.translated(decalage);
                TDessinImp::EcrireTexteAjuste(*c, zone, texte, 1, res.Alignment, taCenter, false, u"");
                if (FOptions->DebugTrace) TTraceDebug::TraceZone(*c, zone, Qt::green, u"debug no page");
            }
            c->restore();
        }
    }
}
