#include "exchange/timetable/ChampExportCoordonnees.h"

#include "engine/client/AppelsServices.h"
#include "exchange/timetable/ChampExportPortable.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_Ville.h"

TLX_CLASS_IMPL(TChampExportCoordonnees)

TChampExportCoordonnees::TChampExportCoordonnees(const String& ANom, const TSetChampsCoordonnees& AChamps,
                                                 const String& ASuffixe)
    : TChampExportInteger(ANom, ANom, false), FSuffixe(ASuffixe) {
    auto texte = [&](const char16_t* ARef, const char16_t* AColonne) {
        AddSousChamp(new TChampExportString(ARef + FSuffixe, AColonne, false));
    };
    auto booleen = [&](const char16_t* ARef, const char16_t* AColonne) {
        AddSousChamp(new TChampExportBoolean(ARef + FSuffixe, AColonne, false));
    };
    if (AChamps.Contains(tcoordAdresse)) {
        texte(u"ADRESSE1", u"ADRES 1");
        texte(u"ADRESSE2", u"ADRES 2");
        texte(u"ADRESSE3", u"ADRES 3");
        texte(u"ADRESSE4", u"ADRES 4");
        texte(u"CODEPOSTAL", u"CP");
        texte(u"VILLE", u"VILLE");
    }
    if (AChamps.Contains(tcoordDepartement)) {
        auto* departement = new TChampExportInteger(u"Departement" + FSuffixe, u"Departement", false);
        AddSousChamp(departement);
        departement->AddSousChamp(new TChampExportString(u"DeptCode" + FSuffixe, u"C_DEPT", false));
        departement->AddSousChamp(new TChampExportString(u"DeptLib" + FSuffixe, u"L_DEPT", false));
    }
    if (AChamps.Contains(tcoordPays)) texte(u"PAYS", u"PAYS");
    if (AChamps.Contains(tcoordFixe)) texte(u"TEL", u"FIXE");
    if (AChamps.Contains(tcoordPortable)) AddSousChamp(new TChampExportPortable(u"PORTABLE" + FSuffixe, u"PORTABLE", false));
    if (AChamps.Contains(tcoordIndicatif)) texte(u"INDIC", u"INDICATIF");
    if (AChamps.Contains(tcoordPortableIndic))
        AddSousChamp(new TChampExportPortable(u"PORTINDIC" + FSuffixe, u"PORTINDIC", false));
    if (AChamps.Contains(tcoordAccepteSMS)) booleen(u"AvecSMS", u"SMS");
    if (AChamps.Contains(tcoordTelBureau)) texte(u"BUREAU", u"TELBUREAU");
    if (AChamps.Contains(tcoordFax)) texte(u"FAX", u"FAX");
    if (AChamps.Contains(tcoordEmail)) texte(u"EMAIL", u"EMAIL");
    if (AChamps.Contains(tcoordAccepteMail)) booleen(u"AvecMail", u"DEST_MAIL");
    if (AChamps.Contains(tcoordAdrPrivee)) booleen(u"AdrPrivee", u"AD PRIVEE");
}

TChampExport* TChampExportCoordonnees::SousChamp(const String& ANomRef) {
    if (ANomRef == u"DeptCode" || ANomRef == u"DeptLib")
        return dynamic_cast<TChampExport*>(GetSousChamp(u"Departement" + FSuffixe + u"~" + ANomRef + FSuffixe));
    return dynamic_cast<TChampExport*>(GetSousChamp(ANomRef + FSuffixe));
}

void TChampExportCoordonnees::SetValeur(uint32_t ANumero) {
    TChampImportExport::InitialiserValeur();
    FVal = int32_t(ANumero);
    TXiCoordonnees* table = ANumero ? TableBaseCourante<TXiCoordonnees>() : nullptr;
    TypeCoordonnees c{};
    if (!table || !table->TryLireArticle(ANumero, c)) return;
    auto texte = [&](const char16_t* ARef, const String& AValeur) {
        if (auto* champ = dynamic_cast<TChampExportString*>(SousChamp(ARef))) champ->FVal = AValeur;
    };
    auto booleen = [&](const char16_t* ARef, bool AValeur) {
        if (auto* champ = dynamic_cast<TChampExportBoolean*>(SousChamp(ARef))) champ->SetVal(AValeur);
    };
    texte(u"ADRESSE1", c.Adresse1);
    texte(u"ADRESSE2", c.Adresse2);
    texte(u"ADRESSE3", c.Adresse3);
    texte(u"ADRESSE4", c.Adresse4);
    texte(u"CODEPOSTAL", c.CodePostal);
    TypeVille ville{};
    if (TXiVille* villes = TableBaseCourante<TXiVille>(); villes && villes->TryLireArticle(c.NumeroVille, ville))
        texte(u"VILLE", ville.Libelle);
    TypeDepartement departement{};
    if (TXiDepartement* departements = TableBaseCourante<TXiDepartement>();
        departements && departements->TryLireArticle(c.NumeroDepartement, departement)) {
        texte(u"DeptCode", departement.Code);
        texte(u"DeptLib", departement.Libelle);
    }
    TypePays pays{};
    if (TXiPays* lesPays = TableBaseCourante<TXiPays>(); lesPays && lesPays->TryLireArticle(c.NumeroPays, pays))
        texte(u"PAYS", pays.Nom);
    texte(u"TEL", c.TelephoneFixe);
    if (auto* portable = dynamic_cast<TChampExportPortable*>(SousChamp(u"PORTABLE")))
        portable->SetValeur(c.TelephonePortable, false);
    if (auto* portable = dynamic_cast<TChampExportPortable*>(SousChamp(u"PORTINDIC")))
        portable->SetValeur(c.TelephonePortable, true);
    texte(u"INDIC", c.TelephonePortable.Indicatif);
    booleen(u"AvecSMS", c.SMSAutorise);
    texte(u"BUREAU", c.AutreTelephone);
    texte(u"FAX", c.AutreTelephone);
    texte(u"EMAIL", c.Email);
    booleen(u"AvecMail", c.EmailAutorise);
    booleen(u"AdrPrivee", c.AdressePrivee);
}
