#include "exchange/timetable/ChampImportCoordonnees.h"

#include "engine/client/ServicesClient.h"
#include "exchange/timetable/ImportTlx.h"
#include "exchange/timetable/UtilitaireImport.h"
#include "foundation/rtl/Format.h"

#include <algorithm>

TLX_CLASS_IMPL(TChampImportCoordonnees)
TLX_CLASS_IMPL(TChampImportEmail)

bool TChampImportEmail::EstAdresseValide(const String& AAdresse) {
    const size_t arobase = AAdresse.find(u'@');
    if (arobase == String::npos || arobase == 0 || AAdresse.find(u'@', arobase + 1) != String::npos) return false;
    static constexpr StringView interdits = u" ,;:<>()[]\\\"";
    if (std::any_of(AAdresse.begin(), AAdresse.end(),
                    [](char16_t c) { return c < 0x20 || c == 0x7F || interdits.find(c) != StringView::npos; }))
        return false;
    const StringView nom = StringView(AAdresse).substr(0, arobase);
    const StringView domaine = StringView(AAdresse).substr(arobase + 1);
    const size_t point = domaine.find(u'.');
    return nom.front() != u'.' && nom.back() != u'.' && nom.find(u"..") == StringView::npos && point != 0 &&
           point != StringView::npos && domaine.back() != u'.' && domaine.find(u"..") == StringView::npos;
}

void TChampImportEmail::InitialiserValeur() {
    TChampImportString::InitialiserValeur();
    FRefusee = false;
}

void TChampImportEmail::SetFrom(const String& AVal, TOptionsFormatImportExport* AFormat, bool AAutoCorrection) {
    FRefusee = false;
    // Longer than its column, an address is refused whole: cut, a domain cut after one of its
    // dots still looks like an address, and the mails would go to nobody.
    if (FLongueurMax > 0 && (!AFormat || AFormat->FTypeFormat == vqFormatString)) {
        const String lue = SansBlancsDeBord(AVal);
        if (int32_t(lue.size()) > FLongueurMax) {
            FRefusee = true;
            FVal = FValDefaut;
            if (!AAutoCorrection) throw EExceptionImportExportChaineTropLongue(SEI_AIgnorer, FLongueurMax, lue);
            return;
        }
    }
    TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
    if (FVal.empty() || EstAdresseValide(FVal)) return;
    FRefusee = true;
    const String lue = FVal;
    FVal = FValDefaut;
    if (!AAutoCorrection)
        throw EExceptionImportStatut(SEI_AIgnorer, Format(champ_coordonnees_messages::RS_EmailInvalide, lue), lue);
}

TChampImportCoordonnees::TChampImportCoordonnees(const String& ANom, const TSetChampsCoordonnees& AChamps,
                                                 bool AObligatoire, const String& ASuffixe)
    : TChampImportInteger(ANom, AObligatoire), FSuffixe(ASuffixe) {
    auto texte = [&](const char16_t* ARef, int32_t ALongueur, bool AObligatoireAussi = false) {
        AddSousChamp(new TChampImportString(ARef + FSuffixe, AObligatoireAussi && AObligatoire, ALongueur));
    };
    auto telephone = [&](const char16_t* ARef) { AddSousChamp(new TChampImportTelephone(ARef + FSuffixe, false, 20)); };
    auto booleen = [&](const char16_t* ARef, bool ADefaut) {
        auto* champ = new TChampImportBoolean(ARef + FSuffixe, false);
        champ->FValDefaut = ADefaut;
        AddSousChamp(champ);
    };
    if (AChamps.Contains(tcoordAdresse)) {
        texte(u"ADRESSE1", 32, true);
        texte(u"ADRESSE2", 32);
        texte(u"ADRESSE3", 32);
        texte(u"ADRESSE4", 32);
        texte(u"CODEPOSTAL", 10, true);
        texte(u"VILLE", 30, true);
    }
    if (AChamps.Contains(tcoordDepartement)) {
        auto* departement = new TChampImportInteger(u"Departement" + FSuffixe, false);
        AddSousChamp(departement);
        departement->AddSousChamp(new TChampImportString(u"DeptCode" + FSuffixe, true, 3));
        departement->AddSousChamp(new TChampImportString(u"DeptLib" + FSuffixe, false, 30));
    }
    if (AChamps.Contains(tcoordPays)) texte(u"PAYS", 30);
    if (AChamps.Contains(tcoordFixe)) telephone(u"TEL");
    if (AChamps.Contains(tcoordPortable)) telephone(u"PORTABLE");
    if (AChamps.Contains(tcoordIndicatif)) telephone(u"INDIC");
    if (AChamps.Contains(tcoordTelBureau)) telephone(u"BUREAU");
    if (AChamps.Contains(tcoordFax)) telephone(u"FAX");
    if (AChamps.Contains(tcoordAccepteSMS)) booleen(u"AvecSMS", false);
    if (AChamps.Contains(tcoordEmail)) AddSousChamp(new TChampImportEmail(u"EMAIL" + FSuffixe, false, 60));
    if (AChamps.Contains(tcoordAccepteMail)) booleen(u"AvecMail", true);
    if (AChamps.Contains(tcoordAdrPrivee)) booleen(u"AdrPrivee", false);
}

TChampImport* TChampImportCoordonnees::SousChamp(StringView ANomRef) {
    // Every line asks for the same sub-fields: each is looked up by name once, and found again
    // without making a string of its name.
    if (FNombreSousChampsConnus != FSousChamps.size()) {
        FSousChampsParNom.clear();
        FNombreSousChampsConnus = FSousChamps.size();
    }
    if (const auto it = FSousChampsParNom.find(ANomRef); it != FSousChampsParNom.end()) return it->second;
    const String nom(ANomRef);
    TChampImport* champ =
        nom == u"DeptCode" || nom == u"DeptLib"
            ? dynamic_cast<TChampImport*>(GetSousChamp(u"Departement" + FSuffixe + u"~" + nom + FSuffixe))
            : dynamic_cast<TChampImport*>(GetSousChamp(nom + FSuffixe));
    FSousChampsParNom.emplace(nom, champ);
    return champ;
}

namespace {
// The sub-fields the merge reads, by reference name.
enum TypeRefLue : uint8_t {
    rlAdresse1,
    rlAdresse2,
    rlAdresse3,
    rlAdresse4,
    rlCodePostal,
    rlTel,
    rlPortable,
    rlIndic,
    rlBureau,
    rlFax,
    rlEmail,
    rlVille,
    rlPays,
    rlDeptCode,
    rlDeptLib,
    rlAvecSMS,
    rlAdrPrivee,
    rlAvecMail,
    rlNombre
};
constexpr const char16_t* RefsLues[] = {u"ADRESSE1", u"ADRESSE2",  u"ADRESSE3", u"ADRESSE4", u"CODEPOSTAL",
                                        u"TEL",      u"PORTABLE",  u"INDIC",    u"BUREAU",   u"FAX",
                                        u"EMAIL",    u"VILLE",     u"PAYS",     u"DeptCode", u"DeptLib",
                                        u"AvecSMS",  u"AdrPrivee", u"AvecMail"};
} // namespace

const std::array<TChampImport*, TChampImportCoordonnees::NombreRefsLues>&
TChampImportCoordonnees::SousChampsLus() {
    static_assert(std::size(RefsLues) == NombreRefsLues && rlNombre == NombreRefsLues);
    if (FNombreSousChampsLus != FSousChamps.size() || FNombreSousChampsLus == 0) {
        for (size_t i = 0; i < NombreRefsLues; ++i) FSousChampsLus[i] = SousChamp(RefsLues[i]);
        FNombreSousChampsLus = FSousChamps.size();
    }
    return FSousChampsLus;
}

String TChampImportCoordonnees::GetAdresse1() {
    auto* champ = dynamic_cast<TChampImportString*>(SousChampsLus()[rlAdresse1]);
    return champ ? champ->FVal : String();
}

bool TChampImportCoordonnees::LeChampAdresse1EstImporte(TCorrespondanceImport* ACorresp) {
    TChampImport* champ = SousChampsLus()[rlAdresse1];
    return champ && ACorresp->EstAssocie(champ);
}

namespace {
TypeCoordonnees CoordonneesStockees(uint32_t ANumero) {
    TXiCoordonnees* table = TableBaseCourante<TXiCoordonnees>();
    TypeCoordonnees stocke{};
    if (!table || !ANumero || !table->TryLireArticle(ANumero, stocke)) {
        stocke = TypeCoordonnees{};
        if (table) table->RemplirArticleDefaut(stocke);
    }
    return stocke;
}
} // namespace

bool TChampImportCoordonnees::MettreAJourLesCoordonnees(TCorrespondanceImport* ACorresp, uint32_t ANumero,
                                                        std::vector<String>& AAutresEntitesCreees,
                                                        TypeCoordonnees& ACoordonnees) {
    namespace m = champ_coordonnees_messages;
    AAutresEntitesCreees.clear();
    const TypeCoordonnees stocke = CoordonneesStockees(ANumero);
    ACoordonnees = stocke;
    const std::array<TChampImport*, NombreRefsLues>& lus = SousChampsLus();
    auto importe = [&](TypeRefLue ARef) -> TChampImport* {
        TChampImport* champ = lus[ARef];
        return champ && ACorresp->EstAssocie(champ) ? champ : nullptr;
    };
    auto texte = [&](TypeRefLue ARef, String& ACible) {
        if (auto* champ = dynamic_cast<TChampImportString*>(importe(ARef))) ACible = champ->FVal;
    };
    auto booleen = [&](TypeRefLue ARef, bool& ACible) {
        auto* champ = dynamic_cast<TChampImportBoolean*>(importe(ARef));
        if (champ) ACible = champ->FVal;
        return champ != nullptr;
    };
    texte(rlAdresse1, ACoordonnees.Adresse1);
    texte(rlAdresse2, ACoordonnees.Adresse2);
    texte(rlAdresse3, ACoordonnees.Adresse3);
    texte(rlAdresse4, ACoordonnees.Adresse4);
    texte(rlCodePostal, ACoordonnees.CodePostal);
    texte(rlTel, ACoordonnees.TelephoneFixe);
    texte(rlPortable, ACoordonnees.TelephonePortable.Numero);
    texte(rlIndic, ACoordonnees.TelephonePortable.Indicatif);
    // The later column in field order wins.
    texte(rlBureau, ACoordonnees.AutreTelephone);
    texte(rlFax, ACoordonnees.AutreTelephone);
    if (auto* email = dynamic_cast<TChampImportEmail*>(importe(rlEmail)); email && !email->FRefusee)
        ACoordonnees.Email = email->FVal;
    TUtilitaireImport& u = TUtilitaireImport::Instance();
    bool cree = false;
    if (auto* ville = dynamic_cast<TChampImportString*>(importe(rlVille)); ville && !ville->FVal.empty()) {
        if (const uint32_t n = ChercherOuCreerVille(ville->FVal, cree)) ACoordonnees.NumeroVille = n;
        if (cree) AAutresEntitesCreees.push_back(m::RS_EntiteVille);
    }
    if (auto* pays = dynamic_cast<TChampImportString*>(importe(rlPays)); pays && !pays->FVal.empty()) {
        if (const uint32_t n = u.ChercherOuCreerPays(pays->FVal, cree)) ACoordonnees.NumeroPays = n;
        if (cree) AAutresEntitesCreees.push_back(m::RS_EntitePays);
    }
    auto* code = dynamic_cast<TChampImportString*>(importe(rlDeptCode));
    if (code && !code->FVal.empty()) {
        auto* libelle = dynamic_cast<TChampImportString*>(importe(rlDeptLib));
        if (const uint32_t n = u.ChercherOuCreerDepartement(code->FVal, libelle ? libelle->FVal : String()))
            ACoordonnees.NumeroDepartement = n;
    }
    booleen(rlAvecSMS, ACoordonnees.SMSAutorise);
    booleen(rlAdrPrivee, ACoordonnees.AdressePrivee);
    if (!booleen(rlAvecMail, ACoordonnees.EmailAutorise))
        ACoordonnees.EmailAutorise =
            TImportTlx::ChangerAutorisationSelonEmail(stocke.Email, ACoordonnees.Email, stocke.EmailAutorise);

    const TypeCoordonnees& a = stocke;
    const TypeCoordonnees& n = ACoordonnees;
    return a.Adresse1 != n.Adresse1 || a.Adresse2 != n.Adresse2 || a.Adresse3 != n.Adresse3 ||
           a.Adresse4 != n.Adresse4 || a.CodePostal != n.CodePostal || a.NumeroVille != n.NumeroVille ||
           a.NumeroDepartement != n.NumeroDepartement || a.NumeroPays != n.NumeroPays ||
           a.TelephoneFixe != n.TelephoneFixe || !(a.TelephonePortable == n.TelephonePortable) ||
           a.AutreTelephone != n.AutreTelephone || a.Email != n.Email || a.SMSAutorise != n.SMSAutorise ||
           a.EmailAutorise != n.EmailAutorise || a.AdressePrivee != n.AdressePrivee;
}

void TChampImportCoordonnees::RapportDeModification(TCorrespondanceImport* ACorresp, uint32_t ANumero,
                                                   const TypeCoordonnees& ANouveau,
                                                   std::vector<TChampImport*>& AModifies) {
    const TypeCoordonnees a = CoordonneesStockees(ANumero);
    const TypeCoordonnees& n = ANouveau;
    const bool differe[] = {a.Adresse1 != n.Adresse1,
                            a.Adresse2 != n.Adresse2,
                            a.Adresse3 != n.Adresse3,
                            a.Adresse4 != n.Adresse4,
                            a.CodePostal != n.CodePostal,
                            a.TelephoneFixe != n.TelephoneFixe,
                            a.TelephonePortable.Numero != n.TelephonePortable.Numero,
                            a.TelephonePortable.Indicatif != n.TelephonePortable.Indicatif,
                            a.AutreTelephone != n.AutreTelephone,
                            a.AutreTelephone != n.AutreTelephone,
                            a.Email != n.Email,
                            a.NumeroVille != n.NumeroVille,
                            a.NumeroPays != n.NumeroPays,
                            a.NumeroDepartement != n.NumeroDepartement,
                            a.NumeroDepartement != n.NumeroDepartement,
                            a.SMSAutorise != n.SMSAutorise,
                            a.AdressePrivee != n.AdressePrivee,
                            a.EmailAutorise != n.EmailAutorise};
    static_assert(std::size(differe) == NombreRefsLues);
    const std::array<TChampImport*, NombreRefsLues>& lus = SousChampsLus();
    for (size_t i = 0; i < NombreRefsLues; ++i)
        if (differe[i] && lus[i] && ACorresp->EstAssocie(lus[i])) AModifies.push_back(lus[i]);
}

void TChampImportCoordonnees::RapportDefinition(TCorrespondanceImport* ACorresp, TListeChampRapport& AListe,
                                               bool ADefinition) {
    for (const TypeViewImportExportChamp& colonne : TUtilitaireImport::ColonnesCoordonnees()) {
        TChampImport* champ = SousChamp(colonne.NomRef);
        if (!champ || !ACorresp->EstAssocie(champ)) continue;
        if (ADefinition)
            AListe.Ajouter(colonne.NomRef, colonne.NomAffichage);
        else
            AListe.Ajouter(champ->Nom(), champ->StrValeur(), false);
    }
}
