// A dBase table file read as the server reads its reference files: opened by name, every live
// record visited, its string fields read in both code pages, a name no field has, and once
// a field of another kind, whose refusal ends the visit.

#include "exchange/exports/FichierDBase.h"
#include "fuzz/CibleFuzz.h"
#include "fuzz/FichierFuzz.h"

#include <cstring>
#include <tuple>

extern "C" int TLX_FUZZ_ENTREE(dbase_reader)(const uint8_t* AData, size_t ATaille) {
    const std::filesystem::path chemin = DossierFuzz() / "Matieres.dbf";
    EcrireFichier(chemin, AData, ATaille);
    try {
        int32_t visites = 0;
        LireFichierDBase(FromUtf8(chemin.string()), [&visites](TFichierDBase& AFichier) {
            TInfoChampDBase* autre = nullptr;
            for (int32_t i = 0; i < AFichier.NbChamps(); ++i)
                if (AFichier.Champ(i)->Genre() == GCDB_Chaine) {
                    GetValeurChaine(AFichier, AFichier.Champ(i)->Nom(), true);
                    GetValeurChaine(AFichier, AFichier.Champ(i)->Nom(), false);
                } else if (!autre) {
                    autre = AFichier.Champ(i);
                }
            GetValeurChaine(AFichier, u"ABSENT", true);
            // From the third record on: a field of another kind refuses, which ends the visit.
            if (autre && ++visites >= 3) GetValeurChaine(AFichier, autre->Nom(), true);
            return false;
        });
    } catch (const Exception&) {
    }
    return 0;
}

// Tables as the export writes them: every kind of field, values to cut and to pad, a deleted
// record, and a file shorter than its header says.
void TLX_FUZZ_GRAINES(dbase_reader)(std::vector<TGraine>& AGraines) {
    auto octets = [](const ComPtr<IExportTable>& ATable) {
        ComPtr<IFluxImportExport> flux;
        ATable->Terminer(flux);
        return Contenu(*dynamic_cast<TCustomMemoryStream*>(flux->GetFlux()));
    };
    ComPtr<IExportTable> matieres = CreerExportDBase(u"Matieres.dbf");
    ComPtr<IChampExportChaine> mat, court;
    ComPtr<IChampExportNum> ident;
    matieres->AjouterChampChaine(u"MAT", 16, mat, u"");
    matieres->AjouterChampChaine(u"COURT", 4, court, u"");
    matieres->AjouterChampNum(u"IDENT", 10, ident, u"", 0);
    for (const char16_t* nom : {u"MATHEMATIQUES", u"ÉDUCATION PHYSIQUE ET SPORTIVE", u"  Français "}) {
        matieres->NouvelEnregistrement();
        mat->SetValeur(nom, true);
        court->SetValeur(nom, false);
        ident->SetValeur(12.5);
        matieres->EcrireEnregistrement();
    }
    TBytes fichier = octets(matieres);
    AGraines.push_back({"matieres", fichier});
    fichier[130 + 31] = '*'; // the second record
    AGraines.push_back({"supprime", fichier});
    fichier.resize(fichier.size() - 20);
    AGraines.push_back({"tronque", fichier});

    ComPtr<IExportTable> genres = CreerExportDBase(u"TLX_GENRES.DBF");
    ComPtr<IChampExportDate> date;
    ComPtr<IChampExportBool> logique;
    ComPtr<IChampExportNum> note;
    genres->AjouterChampDate(u"DATEN", 8, date, u"");
    genres->AjouterChampBool(u"ACTIF", 1, logique, u"");
    genres->AjouterChampNum(u"NOTE", 17, note, u"", 2);
    genres->AjouterChampChaine(u"DESIGNATION_LONGUE", 6, mat, u"");
    genres->NouvelEnregistrement();
    date->SetDate(45487.0);
    logique->SetValeur(true);
    note->SetValeur(3.5);
    genres->EcrireEnregistrement();
    AGraines.push_back({"genres", octets(genres)});
    AGraines.push_back({"vide", octets(CreerExportDBase(u"TLX_VIDE.DBF"))});

    // Written by other programs: a field of width 0 and a type letter this reader does not know.
    TBytes autre = {0x03, 0x5F, 0x04, 0x1C, 1, 0, 0, 0, 98, 0, 8, 0};
    autre.resize(32);
    for (const auto& [nom, lettre, largeur] : {std::tuple{"VIDE", 'C', 0}, std::tuple{"MAT", 'X', 7}}) {
        TBytes descripteur(32);
        std::copy_n(nom, std::strlen(nom), descripteur.begin());
        descripteur[11] = uint8_t(lettre);
        descripteur[16] = uint8_t(largeur);
        autre.insert(autre.end(), descripteur.begin(), descripteur.end());
    }
    for (const uint8_t o : {0x0D, 0x00, 0x20, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x1A}) autre.push_back(o);
    AGraines.push_back({"autres-genres", autre});
}
