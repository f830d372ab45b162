#include "exchange/timetable/ImportAvecRapportDetaille.h"

#include "exchange/framework/ChampsStandards.h"
#include "exchange/framework/SourcesCiblesTexte.h"
#include "exchange/timetable/RapportDetaille.h"
#include "foundation/files/Path.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Format.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <cerrno>

TLX_CLASS_IMPL(TImportAvecRapportDetaille)

namespace import_avec_rapport_detaille {

// The separator a source joins its values with again.
String SeparateurDe(TSourceImport* ASource) {
    const auto* texte = dynamic_cast<TSourceImportTxt*>(ASource);
    return String(1, texte ? texte->SeparateurChamps() : u';');
}

// One part of a file name: separators, NUL, colons and a leading dot become "_".
String PartieNomFichier(const String& ANom) {
    String r = ANom;
    for (char16_t& c : r)
        if (c == u'/' || c == u'\\' || c == u':' || c == 0) c = u'_';
    if (!r.empty() && r.front() == u'.') r.front() = u'_';
    return r;
}

} // namespace import_avec_rapport_detaille

void TImportAvecRapportDetaille::InitialiserImport(TCorrespondanceImport*) {
    FNomsSecrets = NomsColonnesSecretes();
    FColonnesSecretes.clear();
    FChampsColonnes.clear();
}

bool TImportAvecRapportDetaille::ColonneSecrete(const String& AColonne, TChampImport* AChamp,
                                                TCorrespondanceImport* ACorresp) const {
    if (AChamp && AChamp->EstSecret()) return true;
    if (FNomsSecrets.empty()) return false;
    const String absent = ACorresp->ChampAbsentDe(AColonne);
    for (const String& nom : FNomsSecrets)
        if (AnsiSameText(Trim(AColonne), nom) || (!absent.empty() && AnsiSameText(absent, nom))) return true;
    return false;
}

void TImportAvecRapportDetaille::FinaliserImport() {
    EnregistrerRapportImport();
}

void TImportAvecRapportDetaille::EnregistrerRapportImport() {
    if (!FRapportDetaille) return;
    // A name of its own, created by this import alone: two imports of one table keep both
    // reports, and no other user of the shared folder can place a file there first.
    const String prefixe =
        Format(u"Import_%s_", import_avec_rapport_detaille::PartieNomFichier(FRapportDetaille->TableContenue()));
    const std::string chemin =
        platform::CreateUniqueFile(CheminSysteme(TPath::CheminTemporaire()), ToUtf8(prefixe), ".Xml");
    if (chemin.empty())
        throw EFCreateError(Format(rtl_messages::SFCreateErrorEx, TPath::CheminTemporaire() + prefixe + u"XXXXXX.Xml",
                                   SysErrorMessage(errno)));
    FRapportDetaille->EnregistrerRapport(FromUtf8(chemin));
}

bool TImportAvecRapportDetaille::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport*,
                                              const TypeHandlerImportExport&) {
    if (!FEnSimulation && FRapportDetaille) {
        FRapportDetaille->SetNumeroLigne(ANumeroLigne);
        FRapportDetaille->ChampsModifies().Clear();
    }
    return true;
}

void TImportAvecRapportDetaille::InitialiserTuple(int32_t ANumeroTuple, TSourceImport* ASource,
                                                  TCorrespondanceImport* ACorresp) {
    if (!FRapportDetaille) return;
    InitialiserChamps();
    const std::vector<String>& entree = ASource->EntreeCourante();
    const int32_t colonnes = ACorresp->NbChampsSources();
    // The line's text shows a secret column's mask, not its value, and so does the value read.
    // The columns and their fields stay the same through a run: their fields and secrecy are
    // found once.
    std::vector<bool>& secretes = FColonnesSecretes;
    if (secretes.size() != size_t(std::max(colonnes, 0))) {
        secretes.assign(size_t(std::max(colonnes, 0)), false);
        FChampsColonnes.assign(size_t(std::max(colonnes, 0)), nullptr);
        for (int32_t i = 0; i < colonnes; ++i) {
            const String colonne = ASource->GetChampSource(i);
            FChampsColonnes[size_t(i)] = ACorresp->GetAssocie(colonne);
            secretes[size_t(i)] = ColonneSecrete(colonne, FChampsColonnes[size_t(i)], ACorresp);
        }
    }
    String texte;
    const String separateur = import_avec_rapport_detaille::SeparateurDe(ASource);
    size_t longueur = entree.size();
    for (const String& valeur : entree) longueur += std::max(valeur.size(), StringView(TChampImportSecret::Masque).size());
    texte.reserve(longueur);
    for (size_t i = 0; i < entree.size(); ++i) {
        if (i) texte += separateur;
        const bool masque = i < size_t(std::max(colonnes, 0)) && secretes[i] && !entree[i].empty();
        texte += masque ? StringView(TChampImportSecret::Masque) : StringView(entree[i]);
    }
    const TNoeudXML ligne = FRapportDetaille->AjouterLigneLue(ANumeroTuple, texte);
    // A value over the text source's cap is only begun in the entry, and its line is refused when
    // imported: the report says why, never what the beginning alone would give (a quote left
    // open over many lines of the file makes one such value of all of them).
    auto* sourceTexte = dynamic_cast<TSourceImportTxt*>(ASource);
    const std::vector<size_t>* tropLongues =
        sourceTexte ? &sourceTexte->ValeursTropLonguesCourantes() : nullptr;
    // A line that repeats the header is refused whole (the source will not import it): its
    // titles are no values to judge.
    if (sourceTexte && sourceTexte->EntreeCouranteRepeteLEntete()) {
        bool refusee = false;
        for (int32_t i = 0; i < colonnes; ++i) {
            TChampImport* champ = FChampsColonnes[size_t(i)];
            if (!champ) continue;
            const String lue = size_t(i) >= entree.size() ? String()
                               : secretes[size_t(i)] && !entree[size_t(i)].empty()
                                   ? String(TChampImportSecret::Masque)
                                   : entree[size_t(i)];
            if (refusee)
                FRapportDetaille->AjouterValeurLigneLue(ligne, champ->Nom(), lue);
            else
                FRapportDetaille->AjouterValeurLigneLue(ligne, champ->Nom(), lue, SEI_PasDeSolution,
                                                        texte_messages::RS_EnteteRepetee);
            refusee = true;
        }
        return;
    }
    for (int32_t i = 0; i < colonnes; ++i) {
        TChampImport* champ = FChampsColonnes[size_t(i)];
        if (!champ) continue;
        if (tropLongues &&
            std::find(tropLongues->begin(), tropLongues->end(), size_t(i)) != tropLongues->end()) {
            const String lue =
                secretes[size_t(i)] ? String(TChampImportSecret::Masque) : entree[size_t(i)] + u"…";
            FRapportDetaille->AjouterValeurLigneLue(
                ligne, champ->Nom(), lue, SEI_PasDeSolution,
                EExceptionImportExportChaineTropLongue(SEI_PasDeSolution,
                                                       TSourceImportTxt::LongueurMaximaleValeur, lue)
                    .Message());
            continue;
        }
        EnregistrerValeurLue(ligne, champ, size_t(i) < entree.size() ? entree[size_t(i)] : String(),
                             secretes[size_t(i)], ASource);
    }
    const TypeHandlerImportExport handler = [this](TypeCodeValidationImportExport ACode, TObject* ASender,
                                                   EExceptionImportExport* AExcept, int32_t ANumero,
                                                   const std::vector<String>& AChamps) {
        ErreurDependance(ACode, ASender, AExcept, ANumero, AChamps);
    };
    for (int32_t i = 0; i < colonnes; ++i)
        if (TChampImport* champ = FChampsColonnes[size_t(i)]) champ->VerificationDependances(handler, ANumeroTuple);
}

void TImportAvecRapportDetaille::EnregistrerValeurLue(const TNoeudXML& ALigne, TChampImport* AChamp,
                                                      const String& AValeur, bool ASecrete,
                                                      TSourceImport* ASource) {
    TOptionsFormatImportExport* options = ASource->GetOptionsFormat();
    // A secret value is recorded as its mask, and so is any message quoting it.
    const bool secret = ASecrete && !AValeur.empty();
    static const String masque(TChampImportSecret::Masque);
    const String& lue = secret ? masque : AValeur;
    auto message = [&](const String& ATexte) {
        return secret ? ReplaceAll(ATexte, AValeur, TChampImportSecret::Masque) : ATexte;
    };
    try {
        AChamp->SetFrom(AValeur, options, false);
        FRapportDetaille->AjouterValeurLigneLue(ALigne, AChamp->Nom(), lue);
    } catch (const EExceptionImportExportChaineObligatoireVide&) {
        FRapportDetaille->AjouterValeurLigneLue(ALigne, AChamp->Nom(), lue, SEI_PasDeSolution,
                                                Format(import_rapport_messages::RS_ChampObligatoireVide,
                                                       FRapportDetaille->GetLibelleColonne(AChamp->Nom())));
    } catch (const EExceptionImportStatut& e) {
        if (e.FSolution < SEI_Modification || e.FSolution > SEI_ValeurDefaut) {
            FRapportDetaille->AjouterValeurLigneLue(ALigne, AChamp->Nom(), lue, SEI_PasDeSolution,
                                                    message(e.Message()));
            return;
        }
        AChamp->InitialiserValeur();
        try {
            AChamp->SetFrom(AValeur, options, true);
        } catch (const Exception&) {
            // The corrected value is whatever the field kept.
        }
        const String corrigee = AChamp->StrValeur();
        FRapportDetaille->AjouterValeurLigneLue(ALigne, AChamp->Nom(), lue, e.FSolution, message(e.Message()),
                                                secret && !corrigee.empty() ? String(TChampImportSecret::Masque)
                                                                            : corrigee);
    } catch (const Exception& e) {
        FRapportDetaille->AjouterValeurLigneLue(ALigne, AChamp->Nom(), lue, SEI_PasDeSolution, message(e.Message()));
    }
}

void TImportAvecRapportDetaille::ErreurDependance(TypeCodeValidationImportExport ACode, TObject* ASender,
                                                  EExceptionImportExport*, int32_t ANumeroTuple,
                                                  const std::vector<String>& AListeChamps) {
    auto* champ = dynamic_cast<TChampImportExport*>(ASender);
    if (!FRapportDetaille || !champ) return;
    const String libelle = FRapportDetaille->GetLibelleColonne(champ->Nom());
    switch (ACode) {
    case 1:
        FRapportDetaille->AjouterValeurLigneLue(
            ANumeroTuple, champ->Nom(), SEI_PasDeSolution,
            Format(import_rapport_messages::RS_ChampObligatoireVide, libelle));
        break;
    case 2: {
        String libelles;
        for (const String& path : AListeChamps) {
            TChampImportExport* manquant = ChercherChampParPath(path);
            const String nom = manquant ? manquant->Nom() : path;
            libelles +=
                (libelles.empty() ? String() : String(u", ")) + FRapportDetaille->GetLibelleColonne(nom);
        }
        FRapportDetaille->AjouterValeurLigneLue(
            ANumeroTuple, champ->Nom(), SEI_AIgnorer,
            Format(import_rapport_messages::RS_ComplementairesManquants, libelles));
        break;
    }
    case 3:
        FRapportDetaille->AjouterValeurLigneLue(
            ANumeroTuple, champ->Nom(), SEI_AIgnorer,
            Format(import_rapport_messages::RS_ChampObligatoireVide, libelle));
        break;
    default:
        break;
    }
}

void TImportAvecRapportDetaille::AjouterCreationEntite(const String& AEntite) {
    FRapportDetaille->AjouterCreationEntite(AEntite, 0, TListeChampRapport());
}

void TImportAvecRapportDetaille::AjouterCreationEntite(const String& AEntite, uint32_t ANumeroArticle) {
    FRapportDetaille->AjouterCreationEntite(AEntite, ANumeroArticle, TListeChampRapport());
}

void TImportAvecRapportDetaille::AjouterCreationEntite(const String& AEntite, uint32_t ANumeroArticle,
                                                       std::initializer_list<String> ADetail) {
    FRapportDetaille->AjouterCreationEntite(AEntite, ANumeroArticle, ADetail);
}

void TImportAvecRapportDetaille::AjouterModificationEntite(const String& AEntite, uint32_t ANumeroArticle) {
    FRapportDetaille->AjouterModificationEntite(AEntite, ANumeroArticle);
}

void TImportAvecRapportDetaille::AjouterModificationEntite(const String& AEntite, uint32_t ANumeroArticle,
                                                           std::initializer_list<String> ADetail) {
    FRapportDetaille->AjouterModificationEntite(AEntite, ANumeroArticle, ADetail);
}

void TImportAvecRapportDetaille::AJouterChampModifie(TChampImport* AChamp) {
    FRapportDetaille->ChampsModifies().Ajouter(AChamp->Nom(), AChamp->StrValeur(), true);
}

void TImportAvecRapportDetaille::AJouterChampModifie(std::initializer_list<String> AChamps) {
    for (auto i = AChamps.begin(); i != AChamps.end() && std::next(i) != AChamps.end(); i += 2)
        FRapportDetaille->ChampsModifies().Ajouter(*i, *std::next(i), true);
}

bool TImportAvecRapportDetaille::AuMoinsUnChampModifie() const {
    return FRapportDetaille->ChampsModifies().NombreElements() > 0;
}

void TImportAvecRapportDetaille::AjouterErreurLigne(const String& AMessage) {
    FRapportDetaille->AjouterValeurLigneLue(FRapportDetaille->NumeroLigne(), String(), SEI_PasDeSolution,
                                            AMessage);
}

void TImportAvecRapportDetaille::AjouterErreurChamp(const String& AChamp, const String& AMessage) {
    FRapportDetaille->AjouterValeurLigneLue(FRapportDetaille->NumeroLigne(), AChamp, SEI_AIgnorer, AMessage);
}

void TImportAvecRapportDetaille::AjouterErreurModificationChamp(TChampImport* AChamp) {
    AjouterErreurChamp(AChamp->Nom(), import_rapport_messages::RS_EchecMiseAJour);
}

void TImportAvecRapportDetaille::AjouterErreurCreationChamp(TChampImport* AChamp) {
    AjouterErreurChamp(AChamp->Nom(), import_rapport_messages::RS_EchecCreation);
}
