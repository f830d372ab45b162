#include "exchange/framework/ChampsListes.h"

#include "exchange/framework/TexteDelimite.h"
#include "foundation/rtl/Format.h"

#include <algorithm>

TLX_CLASS_IMPL(TChampImportListe)
TLX_CLASS_IMPL(TChampImportFamille)
TLX_CLASS_IMPL(TChampImportSalle)
TLX_CLASS_IMPL(TChampImportSalles)
TLX_CLASS_IMPL(TChampImportMulti)
TLX_CLASS_IMPL(TChampExportListe)
TLX_CLASS_IMPL(TChampExportListeSimple)
TLX_CLASS_IMPL(TChampExportFamille)

namespace {

constexpr size_t LongueurMaxNomSalle = 255;
constexpr const char16_t* RS_ChaineTropLongue = u"Le champ %s est trop long (%d caractères maximum)";
constexpr const char16_t* RS_RappelFormatChampMultiples =
    u"Infos : Ce champ est un champ composé des sous-champs séparés par \"%s\"";
constexpr const char16_t* RS_FormatChampChaineTaille = u"Sous-champ %s (%d caractères maximum)";

bool EnTexte(const TOptionsFormatImportExport* AFormat) {
    return !AFormat || AFormat->FTypeFormat == vqFormatString;
}

char16_t Separateur(const TOptionsFormatImportExport* AFormat) {
    return AFormat ? AFormat->FSeparateurListe : u';';
}

// The values joined as the list import reads them back, each one whole: a value holding the
// separator or a quote is quoted, an empty one kept as "".
String Joindre(const std::vector<String>& AValeurs, size_t ADebut, size_t AFin, char16_t ASeparateur) {
    AFin = std::min(AFin, AValeurs.size());
    if (ADebut >= AFin) return {};
    return EcrireListeDelimitee(std::vector<String>(AValeurs.begin() + std::ptrdiff_t(ADebut),
                                                    AValeurs.begin() + std::ptrdiff_t(AFin)),
                                ASeparateur);
}

String ValeurDe(const std::vector<String>& AValeurs, int32_t APosition) {
    return APosition >= 0 && size_t(APosition) < AValeurs.size() ? AValeurs[size_t(APosition)] : String();
}

// "<a> b": a and b trimmed of their blanks, no-break spaces included (b at most 255
// characters); otherwise no a and the whole text as b.
bool DecomposerChevrons(const String& AValeur, String& AAvant, String& AApres) {
    const String texte(SansBlancsAuxBords(AValeur));
    const size_t fin = texte.find(u'>');
    if (texte.empty() || texte[0] != u'<' || fin == String::npos) {
        AAvant.clear();
        AApres = texte;
        return false;
    }
    AAvant = String(SansBlancsAuxBords(StringView(texte).substr(1, fin - 1)));
    AApres = String(SansBlancsAuxBords(StringView(texte).substr(fin + 1))).substr(0, LongueurMaxNomSalle);
    return true;
}

} // namespace

void DecomposerSalle(const String& AValeur, String& AGroupe, String& ASalle) {
    DecomposerChevrons(AValeur, AGroupe, ASalle);
}

// Lists ------------------------------------------------------------------------------------------

void TChampImportListe::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) {
    const String texte = EnTexte(AFormat) ? AVal : String();
    FSeparateurLu = AFormat ? AFormat->FSeparateurListe : u';';
    // Blanks around a value are dropped, those a quoted value holds are its own.
    FVal = LireTexteDelimite(texte, FSeparateurLu, true);
    std::vector<String> messages;
    if (FTailleMax > 0)
        for (String& v : FVal) {
            if (int32_t(v.size()) <= FTailleMax) continue;
            if (AAutoCorrection)
                v.resize(size_t(FTailleMax));
            else
                messages.push_back(Format(champs_std_messages::RS_ValeurTropLongue, v, FTailleMax));
        }
    if (!FAvecBlancAutorise) std::erase_if(FVal, [](const String& v) { return v.empty(); });
    if (messages.empty()) return;
    String message;
    for (size_t i = 0; i < messages.size(); ++i) message += (i ? champs_std_messages::CRLF : u"") + messages[i];
    throw EExceptionImportStatut(SEI_Modification, message, texte);
}

String TChampImportListe::StrValeur() {
    return EcrireTexteDelimite(FVal, FSeparateurLu);
}

String TChampImportListe::GetValeur(int32_t APosition) const {
    return ValeurDe(FVal, APosition);
}

// Families ---------------------------------------------------------------------------------------

void TChampImportFamille::DecomposerFamille(const String& AValeur, String& AFamille, String& ASousFamille) {
    DecomposerChevrons(AValeur, AFamille, ASousFamille);
}

void TChampImportFamille::InitialiserImport(TCorrespondanceImport* ACorresp) {
    FNbCreationFamille = 0;
    FNbCreationSousFamille = 0;
    std::vector<String> colonnes;
    for (int32_t i = 0; i < ACorresp->NbChampsSources(); ++i) {
        TChampImport* champ = ACorresp->GetAssocie(i);
        // Its own sub-fields of an earlier run count as the field.
        if (champ && (champ->Nom() == FNom || champ->PereComposite() == this))
            colonnes.push_back(ACorresp->GetChampSource(i));
    }
    for (const String& c : colonnes) ACorresp->Associer(c, this);
    DeleteTousLesSousChamps();
    if (colonnes.size() <= 1) return;
    for (const String& c : colonnes) {
        auto* sous = new TChampImportListe(c, false);
        AddSousChamp(sous);
        ACorresp->Associer(c, sous);
    }
}

void TChampImportFamille::CreerEtAssocierFamilles(uint32_t ARessource) {
    FNomSousChamp = FNom;
    if (!EstComposite()) {
        for (int32_t i = 0; i < GetNbValeurs(); ++i) CreerEtAssocierFamille(GetValeur(i), ARessource);
        return;
    }
    for (TChampImportExport* c : GetListeSousChamps()) {
        auto* liste = dynamic_cast<TChampImportListe*>(c);
        if (!liste || liste->GetNbValeurs() == 0) continue;
        FNomSousChamp = liste->Nom();
        for (int32_t i = 0; i < liste->GetNbValeurs(); ++i) CreerEtAssocierFamille(liste->GetValeur(i), ARessource);
    }
}

// Rooms ------------------------------------------------------------------------------------------

void TChampImportSalle::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) {
    TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
    DecomposerSalle(FVal, FGroupe, FSalle);
}

void TChampImportSalles::InitialiserValeur() {
    TChampImportListe::InitialiserValeur();
    FGroupe.clear();
    FSalle.clear();
}

void TChampImportSalles::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) {
    FGroupe.clear();
    FSalle.clear();
    TChampImportListe::SetFrom(AVal, AFormat, AAutoCorrection);
    for (const String& v : FVal) {
        String groupe, salle;
        DecomposerSalle(v, groupe, salle);
        FGroupe.push_back(groupe);
        FSalle.push_back(salle);
    }
}

String TChampImportSalles::GetGroupe(int32_t APosition) const {
    return ValeurDe(FGroupe, APosition);
}

String TChampImportSalles::GetSalle(int32_t APosition) const {
    return ValeurDe(FSalle, APosition);
}

// Composite texts --------------------------------------------------------------------------------

void TChampImportMulti::InitSousChamps(char16_t ASepare, const std::vector<String>& ALibelles,
                                       const std::vector<int32_t>& ATailles) {
    FMultiSepare = ASepare;
    FLongueurMax = 0;
    FArrayLibelle = ALibelles;
    FArrayTaille = ATailles;
}

void TChampImportMulti::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) {
    TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
    const std::vector<String> parties = LireTexteDelimite(FVal, FMultiSepare);
    const size_t nombre = FArrayTaille.size();
    FValeurs.assign(nombre, String());
    std::vector<String> messages;
    for (size_t i = 0; i < nombre; ++i) {
        String partie;
        if (i + 1 < nombre) {
            if (i < parties.size()) partie = parties[i];
        } else {
            for (size_t k = i; k < parties.size(); ++k) partie += (partie.empty() ? u"" : String(1, FMultiSepare)) + parties[k];
        }
        const int32_t taille = FArrayTaille[i];
        if (taille >= 0 && int32_t(partie.size()) > taille) {
            if (AAutoCorrection) {
                partie.resize(size_t(taille));
            } else {
                messages.push_back(Format(RS_ChaineTropLongue, i < FArrayLibelle.size() ? FArrayLibelle[i] : String(), taille));
                continue;
            }
        }
        FValeurs[i] = partie;
    }
    if (messages.empty()) return;
    String message;
    for (const String& m : messages) message += m + champs_std_messages::CRLF;
    message += Format(RS_RappelFormatChampMultiples, String(1, FMultiSepare)) + champs_std_messages::CRLF;
    for (size_t i = 0; i < nombre; ++i) {
        if (i) message += champs_std_messages::CRLF;
        message += Format(RS_FormatChampChaineTaille, i < FArrayLibelle.size() ? FArrayLibelle[i] : String(), FArrayTaille[i]);
    }
    throw EExceptionImportExportChampsMultiples(SEI_Modification, message, FVal);
}

String TChampImportMulti::GetValeur(int32_t APosition) const {
    return APosition >= 0 && size_t(APosition) < FValeurs.size() ? FValeurs[size_t(APosition)] : String();
}

// List exports -----------------------------------------------------------------------------------

void TChampExportListe::GetAs(String& AVal, TOptionsFormatImportExport* AFormat) {
    if (!EnTexte(AFormat)) return;
    AVal.clear();
    if (FVal.empty()) return;
    const TypeFormatExportListe disposition = AFormat ? AFormat->FOptionListe : tfelValeurUnique;
    if (disposition == tfelValeurUnique || disposition == tfelUneParLigne) {
        if (FCurrentIndex >= 0 && size_t(FCurrentIndex) < FVal.size()) AVal = FVal[size_t(FCurrentIndex++)];
        return;
    }
    AVal = Joindre(FVal, 0, FVal.size(), Separateur(AFormat));
}

void TChampExportListeSimple::GetAs(String& AVal, TOptionsFormatImportExport* AFormat) {
    if (!EnTexte(AFormat)) return;
    AVal = Joindre(FVal, 0, FVal.size(), Separateur(AFormat));
}

TChampExportFamille::TChampExportFamille(const String& ANom, const String& AColonne, bool)
    : TChampExportListe(ANom, AColonne, false) {}

void TChampExportFamille::Initialiser(TOptionsFormatImportExport* AFormat) {
    FNombreFamilles = InitialiserNombreFamille();
    const std::vector<String> titres = InitialiserSousChamps(AFormat);
    DeleteTousLesSousChamps();
    if (!AFormat || AFormat->FOptionListe != tfelUneParColonne) return;
    for (size_t r = 0; r < titres.size(); ++r)
        AddSousChamp(new TChampExportListe(FNom + u"#" + IntToStr(int64_t(r + 1)), titres[r], false));
}

void TChampExportFamille::SetValeur(TOptionsFormatImportExport* AFormat, uint32_t ANumRessource, int32_t ARang) {
    const TypeFormatExportListe disposition = AFormat ? AFormat->FOptionListe : tfelValeurUnique;
    FVal.clear();
    for (TChampImportExport* c : GetListeSousChamps())
        if (auto* liste = dynamic_cast<TChampExportListe*>(c)) liste->FVal.clear();
    FCurrentIndex = 0;
    FNbValeursParFamille.clear();
    FCurrentFamille = 0;
    if (ANumRessource == 0) return;
    if (disposition != tfelValeurUnique) {
        const TListeChampsImportExport sousChamps = GetListeSousChamps();
        for (int32_t r = 1; r <= FNombreFamilles; ++r) {
            const std::vector<String> valeurs = GetValeurParRang(ANumRessource, r);
            if (FQueRenseignees && valeurs.empty()) continue;
            FVal.insert(FVal.end(), valeurs.begin(), valeurs.end());
            if (disposition == tfelUneParLigne && !valeurs.empty()) FNbValeursParFamille.push_back(uint32_t(valeurs.size()));
            if (disposition == tfelUneParColonne && size_t(r) <= sousChamps.size())
                if (auto* liste = dynamic_cast<TChampExportListe*>(sousChamps[size_t(r - 1)])) liste->FVal = valeurs;
        }
    } else if (FNombreFamilles >= 1) {
        const std::vector<String> valeurs = GetValeurParRang(ANumRessource, ARang);
        if (!(FQueRenseignees && valeurs.empty())) FVal = valeurs;
    }
}

void TChampExportFamille::GetAs(String& AVal, TOptionsFormatImportExport* AFormat) {
    if (!EnTexte(AFormat)) return;
    AVal.clear();
    const TypeFormatExportListe disposition = AFormat ? AFormat->FOptionListe : tfelValeurUnique;
    if (disposition != tfelUneParLigne) {
        std::vector<String> renseignees;
        std::copy_if(FVal.begin(), FVal.end(), std::back_inserter(renseignees), [](const String& v) { return !v.empty(); });
        AVal = Joindre(renseignees, 0, renseignees.size(), Separateur(AFormat));
        return;
    }
    if (FCurrentFamille < 0 || size_t(FCurrentFamille) >= FNbValeursParFamille.size()) return;
    const size_t debut = size_t(std::max(FCurrentIndex, 0));
    const size_t fin = std::min(FVal.size(), debut + FNbValeursParFamille[size_t(FCurrentFamille)]);
    AVal = Joindre(FVal, debut, fin, Separateur(AFormat));
    FCurrentIndex = int32_t(fin);
    ++FCurrentFamille;
}

void TChampExportFamille::SetCurrentFamille(int32_t AValue) {
    FCurrentIndex = 0;
    if (AValue < 0 || size_t(AValue) >= FNbValeursParFamille.size()) {
        FCurrentFamille = 0;
        return;
    }
    FCurrentFamille = AValue;
    for (int32_t i = 0; i < AValue; ++i) FCurrentIndex += int32_t(FNbValeursParFamille[size_t(i)]);
}
