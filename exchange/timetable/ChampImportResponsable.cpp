#include "exchange/timetable/ChampImportResponsable.h"

#include "exchange/timetable/UtilitaireImport.h"

TLX_CLASS_IMPL(TChampImportResponsable)

TChampImportResponsable::TChampImportResponsable(TBaseXiBrv* AXi, const String& ANom,
                                                 const TSetChampsResponsable& AChamps, bool AObligatoire,
                                                 const String& ASuffixe)
    : TChampImportInteger(ANom, AObligatoire), FXi(AXi), FSuffixe(ASuffixe), Champs(AChamps) {
    auto texte = [&](const char16_t* ARef, int32_t ALongueur, bool AObligatoireAussi = false) {
        auto* champ = new TChampImportString(ARef + FSuffixe, AObligatoireAussi, ALongueur);
        AddSousChamp(champ);
        return champ;
    };
    if (Champs.Contains(trespCivilite)) FCivilite = texte(u"CIVILITE", 20);
    FNom = texte(u"NOM", 25, true);
    FPrenom = texte(u"PRENOM", 25);
    TSetChampsCoordonnees coordonnees{tcoordAdresse,  tcoordPays,          tcoordFixe,      tcoordPortable,
                                      tcoordIndicatif, tcoordPortableIndic, tcoordTelBureau, tcoordEmail};
    if (Champs.Contains(trespCoordAccepteSMS)) coordonnees.Include(tcoordAccepteSMS);
    if (Champs.Contains(trespCoordAdrPrivee)) coordonnees.Include(tcoordAdrPrivee);
    if (Champs.Contains(trespCoordDepartement)) coordonnees.Include(tcoordDepartement);
    AddSousChamp(FCoordonnees = new TChampImportCoordonnees(u"COORD" + FSuffixe, coordonnees, false, FSuffixe));
    if (Champs.Contains(trespAvecCode)) {
        FSituation = texte(u"SITULIB", 40);
        FSituation_Code = texte(u"SITUCODE", 2);
        FProfession = texte(u"PROFLIB", 40);
        FProfession_Code = texte(u"PROFCODE", 2);
        if (Champs.Contains(trespParente)) {
            FLienParente = texte(u"PARENTLIB", 40);
            FLienParente_Code = texte(u"PARENTCODE", 1);
        }
    } else {
        FSituation = texte(u"SITUATION", 40);
        FProfession = texte(u"PROFESSION", 40);
        if (Champs.Contains(trespParente)) FLienParente = texte(u"PARENTE", 40);
    }
    if (Champs.Contains(trespAccepteCourrier)) AddSousChamp(FCourrier = new TChampImportBoolean(u"COURRIER" + FSuffixe, false));
    if (Champs.Contains(trespLogin)) {
        AddSousChamp(FLogin = new TChampImportSecret(u"UID" + FSuffixe, false, 32));
        AddSousChamp(FMdp = new TChampImportSecret(u"MDP" + FSuffixe, false, 12));
    }
    if (Champs.Contains(trespLoginENT)) FLoginENT = texte(u"UIDENT", 32);
    if (Champs.Contains(trespCAS)) FCAS = texte(u"CAS", 32);
}

bool TChampImportResponsable::ValeurEstRenseignee() {
    return FNom && FNom->ValeurEstRenseignee();
}

void TChampImportResponsable::RapportDefinition(TCorrespondanceImport* ACorresp, TListeChampRapport& AListe,
                                               bool ADefinition) {
    for (const TypeViewImportExportChamp& colonne : TUtilitaireImport::ColonnesResponsable()) {
        if (colonne.NomRef == u"COORD") {
            FCoordonnees->RapportDefinition(ACorresp, AListe, ADefinition);
            continue;
        }
        TChampImport* champ = nullptr;
        for (TIterateurSousChamps it(GetListeSousChamps()); it.MoveNext();)
            if (it.GetCurrent()->Nom() == colonne.NomRef + FSuffixe) champ = dynamic_cast<TChampImport*>(it.GetCurrent());
        if (!champ || !ACorresp->EstAssocie(champ)) continue;
        if (ADefinition)
            AListe.Ajouter(colonne.NomRef, colonne.NomAffichage);
        else
            AListe.Ajouter(champ->Nom(), champ->StrValeur(), false);
    }
}
