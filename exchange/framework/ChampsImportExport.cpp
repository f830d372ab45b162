#include "exchange/framework/ChampsImportExport.h"

#include "foundation/properties/Proprietes.h"
#include "foundation/rtl/Format.h"
#include "platform/Lcid.h"

#include <algorithm>
#include <memory>
#include <unicode/datefmt.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

TLX_CLASS_IMPL(TOptionsFormatImportExport)
TLX_CLASS_IMPL(EExceptionImportExport)
TLX_CLASS_IMPL(EWrappeurExceptionChampImportExport)
TLX_CLASS_IMPL(EChampExportVide)
TLX_CLASS_IMPL(TChampImportExport)
TLX_CLASS_IMPL(TChampImport)
TLX_CLASS_IMPL(TChampExport)
TLX_CLASS_IMPL(TCorrespondanceImportExport)
TLX_CLASS_IMPL(TCorrespondanceImport)
TLX_CLASS_IMPL(TCorrespondanceExport)

namespace {

TFormatSettings& FormatImportModifiable() {
    static TFormatSettings format = FormatSettings();
    return format;
}

String DepuisIcu(const icu::UnicodeString& ATexte) {
    return String(reinterpret_cast<const char16_t*>(ATexte.getBuffer()), size_t(ATexte.length()));
}

// An ICU date pattern ("dd/MM/y") as a short date format ("dd/mm/yyyy"), and its separator.
void FormatDateDepuisIcu(const String& AMotif, TFormatSettings& AFormat) {
    String format;
    char16_t separateur = 0;
    for (size_t i = 0; i < AMotif.size();) {
        const char16_t c = AMotif[i];
        size_t n = 1;
        while (i + n < AMotif.size() && AMotif[i + n] == c) ++n;
        if (c == u'd') {
            format += n >= 2 ? u"dd" : u"d";
        } else if (c == u'M' || c == u'L') {
            format += n >= 2 ? u"mm" : u"m";
        } else if (c == u'y') {
            format += n == 2 ? u"yy" : u"yyyy";
        } else if (c != u'\'') {
            if (!separateur) separateur = c;
            format += String(n, c);
        }
        i += n;
    }
    if (!format.empty()) AFormat.ShortDateFormat = format;
    if (separateur) AFormat.DateSeparator = separateur;
}

// The settings of a Windows locale identifier through ICU; the user's own for 0x400 or an
// identifier the platform does not know.
TFormatSettings FormatDeLocale(int32_t ALCID) {
    TFormatSettings format = FormatSettings();
    std::string langue, pays;
    if (ALCID == TChampImportExport::LocaleUtilisateur || !platform::IsoNamesOfLcid(uint32_t(ALCID), langue, pays))
        return format;
    const icu::Locale locale(langue.c_str(), pays.empty() ? nullptr : pays.c_str());
    UErrorCode erreur = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symboles(locale, erreur);
    if (U_SUCCESS(erreur)) {
        const String decimal = DepuisIcu(symboles.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
        const String milliers = DepuisIcu(symboles.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
        if (decimal.size() == 1) format.DecimalSeparator = decimal[0];
        if (milliers.size() == 1) format.ThousandSeparator = milliers[0];
    }
    std::unique_ptr<icu::DateFormat> dates(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(dates.get())) {
        icu::UnicodeString motif;
        simple->toPattern(motif);
        FormatDateDepuisIcu(DepuisIcu(motif), format);
    }
    return format;
}

} // namespace

// Options ------------------------------------------------------------------------------------

void TOptionsFormatImportExport::LireOptions(TProprietes*) {}
void TOptionsFormatImportExport::EcrireOptions(TProprietes*) {}

EChampExportVide::EChampExportVide(const String& AChampSource)
    : EExceptionImportExport(Format(champs_messages::RS_ChampExportVide, AChampSource)),
      FChampSource(AChampSource) {}

// Fields -------------------------------------------------------------------------------------

TChampImportExport::TChampImportExport(const String& ANom, bool AObligatoire)
    : FNom(ANom), FEstObligatoire(AObligatoire) {}

TChampImportExport::TChampImportExport(const String& ANom, bool AObligatoire,
                                       std::initializer_list<TChampImportExport*> ASousChamps)
    : FNom(ANom), FEstObligatoire(AObligatoire) {
    for (TChampImportExport* c : ASousChamps) {
        c->FPereComposite = this;
        FSousChamps.push_back(c);
    }
}

TChampImportExport::~TChampImportExport() {
    DeleteTousLesSousChamps();
}

void TChampImportExport::SetLocaleMode(int32_t ALCID) {
    FormatImportModifiable() = FormatDeLocale(ALCID);
}

const TFormatSettings& TChampImportExport::FormatImport() {
    return FormatImportModifiable();
}

void TChampImportExport::Initialiser(TOptionsFormatImportExport* AFormat) {
    for (TChampImportExport* c : FSousChamps) c->Initialiser(AFormat);
}

void TChampImportExport::InitialiserValeur() {
    for (TChampImportExport* c : FSousChamps) c->InitialiserValeur();
}

String TChampImportExport::GetPath() const {
    return FPereComposite ? FPereComposite->GetPath() + u"~" + FNom : FNom;
}

int32_t TChampImportExport::GetNbChamps() const {
    if (FSousChamps.empty()) return 1;
    int32_t n = 0;
    for (const TChampImportExport* c : FSousChamps) n += c->GetNbChamps();
    return n;
}

bool TChampImportExport::AUnFilsDirectObligatoire() const {
    return std::any_of(FSousChamps.begin(), FSousChamps.end(),
                       [](const TChampImportExport* c) { return c->FEstObligatoire; });
}

std::unique_ptr<TIterateurSousChamps> TChampImportExport::GetIterateur() const {
    return std::make_unique<TIterateurSousChamps>(FSousChamps);
}

TChampImportExport* TChampImportExport::GetSousChamp(const String& ASousNoms) {
    if (ASousNoms.empty()) return this;
    TChampImportExport* courant = this;
    size_t debut = 0;
    for (;;) {
        const size_t fin = ASousNoms.find(u'~', debut);
        const String nom = ASousNoms.substr(debut, fin == String::npos ? String::npos : fin - debut);
        TChampImportExport* trouve = nullptr;
        for (TChampImportExport* c : courant->FSousChamps)
            if (AnsiSameText(c->FNom, nom)) trouve = c; // the last of equal siblings
        if (!trouve) return nullptr;
        if (fin == String::npos) return trouve;
        courant = trouve;
        debut = fin + 1;
    }
}

void TChampImportExport::AddSousChamp(TChampImportExport* ASousChamp) {
    if (!ASousChamp->FPereComposite) {
        FSousChamps.push_back(ASousChamp);
        ASousChamp->FPereComposite = this;
        return;
    }
    for (const TChampImportExport* c : FSousChamps)
        if (c->FNom == ASousChamp->FPereComposite->FNom) return;
    AddSousChamp(ASousChamp->FPereComposite);
}

void TChampImportExport::DeleteTousLesSousChamps() {
    TListeChampsImportExport sousChamps;
    sousChamps.swap(FSousChamps);
    for (TChampImportExport* c : sousChamps) delete c;
}

void TChampImportExport::DetacherSousChamp() {
    for (TChampImportExport* c : FSousChamps) c->FPereComposite = nullptr;
    FSousChamps.clear();
}

bool TChampImportExport::EstObligatoireStrict() const {
    return FSousChamps.empty() && FEstObligatoire && (!FPereComposite || FPereComposite->FEstObligatoire);
}

bool TChampImportExport::ValeurPresente(TChampImportExport* AChamp,
                                        const std::function<bool(TChampImportExport*)>& APredicat) {
    return AChamp->EstComposite() ? AChamp->ValiderObligations(APredicat, nullptr) : APredicat(AChamp);
}

bool TChampImportExport::ValiderObligations(const std::function<bool(TChampImportExport*)>& APredicat,
                                            const TypeHandlerImportExport& AHandlerErreur) {
    if (!EstComposite()) {
        if (!FEstObligatoire || APredicat(this)) return true;
        if (AHandlerErreur) AHandlerErreur(1, this, nullptr, 0, {});
        return false;
    }
    if (!FEstObligatoire && (!FPereComposite || FPereComposite->AUnFilsDirectObligatoire())) return true;
    if (AUnFilsDirectObligatoire()) {
        bool valide = true;
        for (TChampImportExport* c : FSousChamps) {
            if (c->ValiderObligations(APredicat, nullptr)) continue;
            if (AHandlerErreur) AHandlerErreur(1, c, nullptr, 0, {});
            valide = false;
        }
        return valide;
    }
    for (TChampImportExport* c : FSousChamps)
        if (ValeurPresente(c, APredicat)) return true;
    if (AHandlerErreur) AHandlerErreur(1, this, nullptr, 0, {});
    return false;
}

bool TChampImportExport::ObligationsValeursValidees(const TypeHandlerImportExport& AHandlerErreur) {
    // Asked of every field on every line: the predicate is made once.
    static const std::function<bool(TChampImportExport*)> renseigne = [](TChampImportExport* c) {
        return c->ValeurEstRenseignee();
    };
    return ValiderObligations(renseigne, AHandlerErreur);
}

bool TChampImportExport::CollecterChampsManquants(TChampImportExport* AChamp, std::vector<String>& AManquants) {
    if (!AChamp->EstComposite()) {
        TChampImportExport* pere = AChamp->FPereComposite;
        const bool examine = AChamp->FEstObligatoire || (pere && !pere->AUnFilsDirectObligatoire());
        if (!examine || AChamp->ValeurEstRenseignee()) return true;
        AManquants.push_back(AChamp->GetPath());
        return false;
    }
    if (AChamp->AUnFilsDirectObligatoire()) {
        bool valide = true;
        for (TChampImportExport* c : AChamp->FSousChamps)
            if (c->FEstObligatoire && !CollecterChampsManquants(c, AManquants)) valide = false;
        return valide;
    }
    if (AChamp->FEstObligatoire) {
        for (TChampImportExport* c : AChamp->FSousChamps) {
            std::vector<String> ignores;
            if (CollecterChampsManquants(c, ignores)) return true;
        }
        for (TChampImportExport* c : AChamp->FSousChamps) CollecterChampsManquants(c, AManquants);
        return false;
    }
    return true;
}

bool TChampImportExport::VerificationDependances(const TypeHandlerImportExport& AHandlerErreur, int32_t ANumTuple) {
    if (EstComposite() || !FPereComposite) return true;
    std::vector<String> manquants;
    TChampImportExport* pere = FPereComposite;
    bool resultat = true;
    // A field left empty asks nothing of its group: a group whose every column is empty (a
    // second guardian a pupil does not have) is no group to complete.
    const bool renseigne = ValeurEstRenseignee();
    if (pere->FEstObligatoire && !pere->AUnFilsDirectObligatoire()) {
        resultat = renseigne || CollecterChampsManquants(pere, manquants);
        if (!resultat && AHandlerErreur) AHandlerErreur(3, this, nullptr, ANumTuple, {});
    } else if (pere->AUnFilsDirectObligatoire()) {
        if (FEstObligatoire && !renseigne) {
            if (pere->FEstObligatoire) {
                resultat = false;
                if (AHandlerErreur) AHandlerErreur(3, this, nullptr, ANumTuple, {});
            }
        } else if (renseigne) {
            resultat = CollecterChampsManquants(pere, manquants);
            if (!resultat && AHandlerErreur) AHandlerErreur(2, this, nullptr, ANumTuple, manquants);
        }
    }
    TChampImportExport* exterieur = pere;
    for (TChampImportExport* a = pere->FPereComposite; a; a = a->FPereComposite) {
        exterieur = a;
        if (!renseigne) continue;
        resultat = CollecterChampsManquants(a, manquants);
        if (!resultat && AHandlerErreur) AHandlerErreur(2, this, nullptr, ANumTuple, manquants);
    }
    if (!resultat && exterieur->FEstObligatoire && AHandlerErreur) AHandlerErreur(1, this, nullptr, ANumTuple, {});
    return resultat;
}

void TChampImport::SetFrom(const String&, TOptionsFormatImportExport*, bool) {}

void TChampExport::GetAs(String&, TOptionsFormatImportExport*) {}

// Iterator -----------------------------------------------------------------------------------

bool TIterateurSousChamps::MoveNext() {
    if (FIterComposite) {
        if (FIterComposite->MoveNext()) return true;
        FIterComposite.reset();
    }
    for (;;) {
        ++FIdxCourant;
        if (FIdxCourant >= int32_t(FSousChamps.size())) return false;
        TChampImportExport* c = FSousChamps[size_t(FIdxCourant)];
        if (!c->EstComposite()) return true;
        FIterComposite = c->GetIterateur();
        if (FIterComposite->MoveNext()) return true;
        FIterComposite.reset();
    }
}

TChampImportExport* TIterateurSousChamps::GetCurrent() const {
    if (FIterComposite) return FIterComposite->GetCurrent();
    return FIdxCourant >= 0 && FIdxCourant < int32_t(FSousChamps.size()) ? FSousChamps[size_t(FIdxCourant)]
                                                                            : nullptr;
}

// Correspondences ------------------------------------------------------------------------------

void TCorrespondanceImportExport::RassemblerAssocies() const {
    FAssocies.clear();
    FMasqueAssocies = 0;
    for (const auto& e : FListe) {
        if (!e.second) continue;
        FAssocies.push_back(e.second);
        FMasqueAssocies |= BitAssocie(e.second);
    }
    std::sort(FAssocies.begin(), FAssocies.end(), std::less<>());
    FGenerationAssocies = FGeneration;
    FChampsDonnesAssocies = FChampsDonnes;
}

bool TCorrespondanceImportExport::ChercherAssocie(TChampImportExport* AChamp) const {
    return std::binary_search(FAssocies.begin(), FAssocies.end(), AChamp, std::less<>());
}

bool TCorrespondanceImportExport::ConcerneChamp(TChampImportExport* AChamp) const {
    if (!AChamp) return false;
    if (EstAssocie(AChamp)) return true;
    for (TChampImportExport* c : AChamp->GetListeSousChamps())
        if (ConcerneChamp(c)) return true;
    return false;
}

bool TCorrespondanceImportExport::RequiertChamp(TChampImportExport* AChamp) const {
    if (!AChamp) return false;
    TChampImportExport* pere = AChamp->PereComposite();
    if (AChamp->EstObligatoire()) return !pere || RequiertChamp(pere);
    if (AChamp->EstComposite()) {
        if (ConcerneChamp(AChamp) && AChamp->AUnFilsDirectObligatoire()) return true;
        return pere && !pere->AUnFilsDirectObligatoire() && pere->EstObligatoire() && !ConcerneChamp(pere);
    }
    return pere && RequiertChamp(pere) && !pere->AUnFilsDirectObligatoire();
}

bool TCorrespondanceImportExport::ChampEstManquant(TChampImportExport* AChamp) const {
    if (!RequiertChamp(AChamp) || ConcerneChamp(AChamp)) return false;
    TChampImportExport* pere = AChamp->PereComposite();
    if (pere && RequiertChamp(pere) && !pere->AUnFilsDirectObligatoire()) return !ConcerneChamp(pere);
    return true;
}

void TCorrespondanceImportExport::Sauvegarder(TProprietes* AProprietes) const {
    AProprietes->Affecter(ProprieteColonnes, new TProprietes);
    TProprietes* colonnes = AProprietes->GetAvecException(ProprieteColonnes).AsProprietes();
    for (size_t i = 0; i < FListe.size(); ++i) {
        const String entree = u"_" + IntToStr(int64_t(i));
        colonnes->Affecter(entree + u".Colonne", FListe[i].first);
        colonnes->Affecter(entree + u".Champ", FListe[i].second ? FListe[i].second->Nom() : String());
    }
}

int32_t TCorrespondanceImport::Indice(const String& ANom) const {
    if (FGenerationIndex != FGeneration) {
        FIndexExact.clear();
        for (size_t i = 0; i < FListe.size(); ++i) FIndexExact.emplace(FListe[i].first, int32_t(i));
        FGenerationIndex = FGeneration;
    }
    if (auto exact = FIndexExact.find(ANom); exact != FIndexExact.end()) return exact->second;
    auto it = std::lower_bound(FListe.begin(), FListe.end(), ANom,
                               [](const auto& e, const String& n) { return AnsiCompareText(e.first, n) < 0; });
    return it != FListe.end() && AnsiCompareText(it->first, ANom) == 0 ? int32_t(it - FListe.begin()) : -1;
}

void TCorrespondanceImport::Associer(const String& AChampSource, TChampImportExport* AChamp) {
    ++FChampsDonnes;
    if (AChamp && !AChamp->AutoriseAssociationMultiple())
        for (auto& e : FListe)
            if (e.second == AChamp) e.second = nullptr;
    const int32_t i = Indice(AChampSource);
    if (i >= 0) {
        FListe[size_t(i)].second = AChamp;
        return;
    }
    Inserer(AChampSource, AChamp);
}

void TCorrespondanceImport::Inserer(const String& ANom, TChampImportExport* AChamp) {
    auto it = std::lower_bound(FListe.begin(), FListe.end(), ANom,
                               [](const auto& e, const String& n) { return AnsiCompareText(e.first, n) < 0; });
    FListe.insert(it, {ANom, AChamp});
    ++FGeneration;
}

TChampImport* TCorrespondanceImport::GetAssocie(const String& AChampSource) const {
    const int32_t i = Indice(AChampSource);
    return i < 0 ? nullptr : dynamic_cast<TChampImport*>(FListe[size_t(i)].second);
}

TChampImport* TCorrespondanceImport::GetAssocie(int32_t APosition) const {
    return APosition >= 0 && APosition < int32_t(FListe.size())
               ? dynamic_cast<TChampImport*>(FListe[size_t(APosition)].second)
               : nullptr;
}

String TCorrespondanceImport::ChampAbsentDe(const String& AChampSource) const {
    if (FChampsAbsents.empty()) return {};
    const auto it = FChampsAbsents.find(AnsiUpperCase(AChampSource));
    return it == FChampsAbsents.end() ? String() : it->second;
}

void TCorrespondanceImport::NoterChampAbsent(const String& AChampSource, const String& ANomChamp) {
    FChampsAbsents[AnsiUpperCase(AChampSource)] = ANomChamp;
}

String TCorrespondanceImport::GetChampSource(int32_t APosition) const {
    return APosition >= 0 && APosition < int32_t(FListe.size()) ? FListe[size_t(APosition)].first : String();
}

int32_t TCorrespondanceImport::NbChampsAssocies() const {
    return int32_t(std::count_if(FListe.begin(), FListe.end(), [](const auto& e) { return e.second != nullptr; }));
}

String TCorrespondanceImport::ChampSourceOf(TChampImportExport* AChamp) const {
    for (const auto& [nom, champ] : FListe)
        if (champ == AChamp) return nom;
    return {};
}

void TCorrespondanceImport::ChangerChampSource(const String& AOldChampSource, const String& ANewChampSource) {
    const int32_t i = Indice(AOldChampSource);
    if (i < 0) return;
    const int32_t existant = Indice(ANewChampSource);
    if (existant >= 0 && existant != i)
        throw EExceptionImportExport(Format(champs_messages::RS_DoublonCorrespondance, ANewChampSource));
    TChampImportExport* champ = FListe[size_t(i)].second;
    FListe.erase(FListe.begin() + i);
    ++FGeneration;
    Inserer(ANewChampSource, champ);
}

bool TCorrespondanceImport::NotifierDonneeImport(const String& AChampSource, TOptionsFormatImportExport* AFormat,
                                                 const String& AData) {
    TChampImport* champ = GetAssocie(AChampSource);
    if (!champ) return false;
    try {
        champ->SetFrom(AData, AFormat, FAutoCorrection);
    } catch (const EExceptionImportExport&) {
        throw;
    } catch (const Exception& e) {
        throw EWrappeurExceptionChampImportExport(AChampSource, e);
    }
    return true;
}

void TCorrespondanceExport::AjouterChampAExporter(TChampExport* AChamp) {
    if (!AChamp) return;
    SupprimerChampAExporter(AChamp);
    FListe.emplace_back(AChamp->Nom(), AChamp);
    ++FGeneration;
}

void TCorrespondanceExport::SupprimerChampAExporter(TChampExport* AChamp) {
    std::erase_if(FListe, [AChamp](const auto& e) { return e.second == AChamp; });
    ++FGeneration;
}

void TCorrespondanceExport::InitialiserArbre(TOptionsFormatImportExport* AFormat) {
    int32_t remplacable = -1;
    for (size_t i = 0; i < FListe.size(); ++i) {
        TChampImportExport* champ = FListe[i].second;
        if (!champ) continue;
        champ->Initialiser(AFormat);
        if (AFormat && AFormat->FOptionListe == tfelUneParColonne && champ->EstCompositeRemplacable())
            remplacable = int32_t(i);
    }
    if (remplacable < 0) return;
    TChampImportExport* composite = FListe[size_t(remplacable)].second;
    std::vector<std::pair<String, TChampImportExport*>> sousChamps;
    for (TChampImportExport* c : composite->GetListeSousChamps()) {
        c->Initialiser(AFormat);
        sousChamps.emplace_back(c->GetPath(), c);
    }
    FListe.erase(FListe.begin() + remplacable);
    FListe.insert(FListe.begin() + remplacable, sousChamps.begin(), sousChamps.end());
    ++FGeneration;
}

bool TCorrespondanceExport::GetNextNomColonne(TChampExport*& AChamp, String& ANomColonne) {
    if (FIdxSousChamp >= int32_t(FListe.size())) return false;
    AChamp = dynamic_cast<TChampExport*>(FListe[size_t(FIdxSousChamp)].second);
    ANomColonne = AChamp ? AChamp->GetNomColonne() : String();
    ++FIdxSousChamp;
    return true;
}

bool TCorrespondanceExport::GetNextDonneeExport(TOptionsFormatImportExport* AFormat, TChampExport*& AChamp,
                                                String& AData) {
    if (FIdxSousChamp >= int32_t(FListe.size())) return false;
    AChamp = dynamic_cast<TChampExport*>(FListe[size_t(FIdxSousChamp)].second);
    if (!AChamp) throw EChampExportVide(String());
    try {
        AChamp->GetAs(AData, AFormat);
    } catch (const EExceptionImportExport&) {
        throw;
    } catch (const Exception& e) {
        throw EWrappeurExceptionChampImportExport(AChamp->Nom(), e);
    }
    ++FIdxSousChamp;
    return true;
}
