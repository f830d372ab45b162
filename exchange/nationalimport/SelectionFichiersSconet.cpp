#include "exchange/nationalimport/SelectionFichiersSconet.h"

#include "exchange/nationalbuild/RecuperationGEP.h"
#include "exchange/nationalimport/BaseDbXMLSconetTlx.h"
#include "exchange/nationalimport/ZipSconet.h"
#include "foundation/files/NomsFichiers.h"
#include "foundation/rtl/Format.h"
#include "foundation/objects/Progression.h"
#include "host/Patience.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

using namespace selection_fichiers_sconet_messages;

namespace selection_fichiers_sconet {

namespace fs = std::filesystem;

// The kind of file of each row, in the order of the rows.
const TClasseFichierXML kClassesLignes[TSelectionFichiersSconet::NombreLignes] = {
    &TFichierXMLSconetEleve::ClassInfo,         &TFichierXMLSconetResponsable::ClassInfo,
    &TFichierXMLSconetStructures::ClassInfo,    &TFichierXMLSconetNomenclature::ClassInfo,
    &TFichierXMLSconetCommun::ClassInfo,        &TFichierXMLSconetEtablissement::ClassInfo,
    &TFichierXMLSconetGeographie::ClassInfo};

int32_t LigneDeClasse(const TFichierXML* AFichier) {
    for (int32_t i = 0; i < TSelectionFichiersSconet::NombreLignes; ++i)
        if (AFichier->ClassType() == kClassesLignes[i]) return i + 1;
    return 0;
}

std::vector<String> Donnees(int32_t ALigne) {
    switch (ALigne) {
    case 1: return {u"Elèves"};
    case 2: return {u"Responsables"};
    case 3: return {u"Classes", u"Groupes (pour la mise en ", u"correspondance)"};
    case 4: return {u"Matières", u"MEF", u"Régimes", u"Modalités d'élection ..."};
    case 5: return {u"Identite de l'établissement", u"Année scolaire / calendrier"};
    case 6: return {u"Académies", u"Etablissements"};
    case 7: return {u"Pays", u"Communes"};
    }
    return {};
}

std::vector<String> LignesFormat(int32_t ALigne, uint8_t AMode) {
    switch (ALigne) {
    case 1: return {u"Elèves", u"(avec ou sans", u"adresses)"};
    case 2: return {u"Responsables", u"(avec adresses", u"uniquement)"};
    case 3:
        if (AMode == 1) return {u"Structures", u"(inutilisé pour", u"cette commande)"};
        return {u"Structures"};
    case 4: return {u"Nomenclatures"};
    case 5: return {u"Commun"};
    case 6: return {u"Etablissements", u"(inutilisé dans TLX)"};
    case 7: return {u"Géographique"};
    }
    return {};
}

std::vector<String> FormatsLies(int32_t ALigne, uint8_t AMode) {
    switch (ALigne) {
    case 1:
        if (AMode == 1) return {u"Nomenclatures", u"Responsables"};
        return {u"Structures", u"Nomenclatures", u"Responsables"};
    case 2: return {u"Elèves"};
    case 3: return {u"Nomenclatures"};
    case 4:
        if (AMode == 1) return {};
        return {u"Structures"};
    }
    return {};
}

// The seven kinds, whatever the mode: what a file is.
std::vector<std::unique_ptr<TFichierXML>> SeptFichiers() {
    std::vector<std::unique_ptr<TFichierXML>> fichiers;
    for (TClasseFichierXML c : kClassesLignes) fichiers.emplace_back(c->Construire());
    return fichiers;
}

std::vector<TFichierXML*> Candidats(const std::vector<std::unique_ptr<TFichierXML>>& AFichiers) {
    std::vector<TFichierXML*> candidats;
    for (const auto& f : AFichiers) candidats.push_back(f.get());
    return candidats;
}

void Vider(TFichierXML* AFichier) {
    AFichier->FAImporter = false;
    AFichier->FChemin.clear();
    if (auto* sconet = dynamic_cast<TFichierXMLSconet*>(AFichier)) sconet->FCheminZIP.clear();
}

} // namespace selection_fichiers_sconet

bool ExtensionSconet(const String& AChemin) {
    const String extension = UpperCase(ExtractFileExt(AChemin));
    return extension == u".XML" || extension == u".ZIP";
}

std::vector<TElementDossierSconet> ListerDossierSconet(const String& ADossier) {
    namespace s = selection_fichiers_sconet;
    std::vector<TElementDossierSconet> dossiers, fichiers;
    std::error_code ec;
    for (s::fs::directory_iterator it(s::fs::path(CheminSysteme(ADossier)), ec), fin; !ec && it != fin;
         it.increment(ec)) {
        TElementDossierSconet e;
        e.Nom = CheminDeSysteme(it->path().filename().string());
        e.Chemin = CheminDeSysteme(it->path().string());
        std::error_code genre;
        // A link is shown as what it names, as a file explorer does.
        e.EstDossier = it->is_directory(genre);
        if (e.EstDossier)
            dossiers.push_back(std::move(e));
        else if (ExtensionSconet(e.Nom))
            fichiers.push_back(std::move(e));
    }
    const auto parNom = [](const TElementDossierSconet& A, const TElementDossierSconet& B) {
        return CompareText(A.Nom, B.Nom) < 0;
    };
    std::sort(dossiers.begin(), dossiers.end(), parNom);
    std::sort(fichiers.begin(), fichiers.end(), parNom);
    dossiers.insert(dossiers.end(), std::make_move_iterator(fichiers.begin()), std::make_move_iterator(fichiers.end()));
    return dossiers;
}

TSelectionFichiersSconet::TSelectionFichiersSconet(TBaseDbXMLSconetTlx* AImport,
                                                   std::vector<std::unique_ptr<TFichierXML>>& AFichiers,
                                                   uint8_t AMode)
    : FImport(AImport), FFichiers(AFichiers), FMode(AMode) {
    TypeModesRecuperationGEP& mode = RecuperationGEP().Mode;
    if (FMode == 0) {
        if (FImport->Miroir()->BaseSansEleve()) {
            mode.Exclude(MRG_MettreAJourEleves);
            FMettreAJourActif = false;
        }
        FImporter = mode.Contains(MRG_ImporterEleves);
        FMettreAJour = mode.Contains(MRG_MettreAJourEleves);
        FSuppressionActive = FIgnorerActif = FMettreAJourActif;
        RegleGroupes(false);
    }
    String texte;
    VerifierCoherence(false, texte);
}

String TSelectionFichiersSconet::Titre() const {
    return FMode == 0 ? RS_TitreImport : RS_TitreCodification;
}

String TSelectionFichiersSconet::LibelleBoutonConstruire() const {
    return FMode == 0 ? RS_BoutonImporter : RS_BoutonMettreAJour;
}

TFichierXMLSconet* TSelectionFichiersSconet::FichierDeLigne(int32_t ALigne) const {
    if (ALigne < 1 || ALigne > NombreLignes) return nullptr;
    for (const auto& f : FFichiers)
        if (f->ClassType() == selection_fichiers_sconet::kClassesLignes[ALigne - 1])
            return dynamic_cast<TFichierXMLSconet*>(f.get());
    return nullptr;
}

TLigneSelectionSconet TSelectionFichiersSconet::Ligne(int32_t ALigne) const {
    namespace s = selection_fichiers_sconet;
    TLigneSelectionSconet l;
    l.Format = s::LignesFormat(ALigne, FMode);
    l.DonneesRecuperees = s::Donnees(ALigne);
    l.FormatsLies = s::FormatsLies(ALigne, FMode);
    TFichierXMLSconet* f = FichierDeLigne(ALigne);
    l.AImporter = f && f->FAImporter;
    if (l.AImporter) {
        l.Fichier = ExtractFileName(f->FCheminZIP);
        l.CheminComplet = f->FCheminZIP;
        if (f->FTestCoherence) {
            l.DateExport = DateToStr(f->FDateExport);
            l.UAJ = f->FUAJ;
            l.DateEnRouge = (FIncoherences & DatesDifferentes) != 0;
            l.UAJEnRouge = (FIncoherences & UAJDifferents) != 0;
        }
    }
    l.CouleurDonnees = l.AImporter ? CS_Noir : CS_Gris;
    if (ALigne == 2) {
        const TFichierXMLSconet* eleves = FichierDeLigne(1);
        if (!l.AImporter)
            l.CouleurDonnees = CS_Gris;
        else
            l.CouleurDonnees = eleves && eleves->FAImporter ? CS_Noir : CS_Rouge;
        l.CheminComplet = RS_ResponsablesSansEleves;
    }
    return l;
}

TDescriptionFichierSconet TSelectionFichiersSconet::Decrire(const String& AChemin) const {
    namespace s = selection_fichiers_sconet;
    TDescriptionFichierSconet d;
    String fichier = AChemin, dossier;
    if (UpperCase(ExtractFileExt(AChemin)) == u".ZIP") {
        String message;
        switch (ExtraireZipSconet(AChemin, fichier, dossier, message)) {
        case DZ_Extrait: break;
        case DZ_Ignore: return d;
        case DZ_Corrompu: d.Message = zip_sconet_messages::RS_ZipCorrompu; return d;
        }
    }
    const std::vector<std::unique_ptr<TFichierXML>> sept = s::SeptFichiers();
    String message;
    TInfosFichierSconet infos;
    if (!TBaseDbXMLSconet::LireInfosFichier(fichier, s::Candidats(sept), nullptr, message, infos))
        d.Message = message;
    if (!dossier.empty()) {
        std::error_code ec;
        s::fs::remove_all(s::fs::path(CheminSysteme(dossier)), ec);
    }
    if (!d.Message.empty()) return d;
    d.Racine = infos.Racine;
    for (const auto& f : sept)
        if (f->FNoeudRacine == infos.Racine) d.Ligne = s::LigneDeClasse(f.get());
    if (d.Ligne == 0) {
        d.Message = RS_XMLNonValide;
        return d;
    }
    d.UAJ = infos.UAJ;
    d.DateExport = infos.DateExport;
    d.DonneesRecuperees = s::Donnees(d.Ligne);
    return d;
}

void TSelectionFichiersSconet::ValiderSelection(const std::vector<String>& AChemins) {
    namespace s = selection_fichiers_sconet;
    String garde;
    bool trouve = false;
    {
        ComPtr<IProgression> patience = CreerPatienceSkinnee(RS_TraitementEnCours);
        const std::vector<TFichierXML*> candidats = s::Candidats(FFichiers);
        for (const String& chemin : AChemins) {
            if (!ExtensionSconet(chemin)) continue;
            try {
                // What is checked here is what the import reads: a private copy of the file as it
                // is now (extracted from its zip, or copied), never the file chosen, which may be
                // replaced before the import opens it again.
                String fichier, dossier, message;
                if (UpperCase(ExtractFileExt(chemin)) == u".ZIP") {
                    const TypeDecompressionSconet resultat = ExtraireZipSconet(chemin, fichier, dossier, message);
                    if (resultat == DZ_Ignore) continue;
                    if (resultat == DZ_Corrompu) {
                        FImport->AfficherMessage(zip_sconet_messages::RS_ZipCorrompu,
                                                 zip_sconet_messages::RS_TraitementImpossible);
                        continue;
                    }
                } else if (!CopierFichierSconet(chemin, fichier, dossier, message)) {
                    FImport->AfficherMessage(message, RS_TraitementImpossible);
                    continue;
                }
                FImport->AjouterRepertoireTemporaire(dossier);
                TInfosFichierSconet infos;
                if (!TBaseDbXMLSconet::LireInfosFichier(fichier, candidats, nullptr, message, infos)) {
                    FImport->AfficherMessage(message, RS_TraitementImpossible);
                    continue;
                }
                // Not XML at all: no root element could be read.
                if (infos.Racine.empty()) throw Exception(RS_XMLNonValide);
                TFichierXMLSconet* objet = nullptr;
                for (TFichierXML* f : candidats)
                    if (f->FNoeudRacine == infos.Racine) objet = dynamic_cast<TFichierXMLSconet*>(f);
                if (!objet) continue;
                trouve = true;
                if (objet->FTestPresenceAdresse && !infos.PresenceAdresse) {
                    garde = RS_AdressesObligatoires;
                    continue;
                }
                objet->FChemin = fichier;
                objet->FCheminZIP = chemin;
                objet->FDateExport = infos.DateExport;
                objet->FUAJ = infos.UAJ;
                // The establishments' file keeps its place, but is never read.
                objet->FAImporter = objet->FNoeudRacine != u"BEE_ETABLISSEMENTS";
            } catch (const std::exception&) {
                FImport->AfficherMessage(RS_XMLNonValide, String());
                break;
            }
        }
    }
    if (!trouve) return;
    String texte = garde;
    VerifierCoherence(true, texte);
    if (!texte.empty()) FImport->AfficherMessage(texte, RS_FichiersIncorrects);
}

uint8_t TSelectionFichiersSconet::VerifierCoherence(bool AAvecMessage, String& ATexte) {
    FIncoherences = 0;
    bool premier = true;
    String uaj;
    double date = 0;
    bool unAImporter = false;
    for (const auto& f : FFichiers) {
        if (!f->FAImporter) continue;
        unAImporter = true;
        auto* sconet = dynamic_cast<TFichierXMLSconet*>(f.get());
        if (!sconet || !sconet->FTestCoherence) continue;
        if (premier) {
            uaj = UpperCase(sconet->FUAJ);
            date = double(sconet->FDateExport);
            premier = false;
            continue;
        }
        if (UpperCase(sconet->FUAJ) != uaj) FIncoherences |= UAJDifferents;
        if (double(sconet->FDateExport) != date) FIncoherences |= DatesDifferentes;
    }
    if (AAvecMessage && FIncoherences) {
        if (!ATexte.empty()) ATexte += u"\r\n";
        if (FIncoherences & UAJDifferents) ATexte += String(RS_MemeEtablissement) + u"\r\n";
        if (FIncoherences & DatesDifferentes) ATexte += String(RS_MemeDate) + u"\r\n";
    }
    const TypeModesRecuperationGEP mode = RecuperationGEP().Mode;
    FConstruireActif = FIncoherences == 0 && (FMode == 1 || mode.Contains(MRG_ImporterEleves) ||
                                              mode.Contains(MRG_MettreAJourEleves));
    FReinitialiserActif = unAImporter;
    FSuppressionActive = FIgnorerActif = FMettreAJourActif && FMettreAJour;
    if (!FSuppressionActive) FImport->ModeSuppression = 0;
    return FIncoherences;
}

void TSelectionFichiersSconet::Reinitialiser() {
    for (const auto& f : FFichiers) selection_fichiers_sconet::Vider(f.get());
    String texte;
    VerifierCoherence(false, texte);
}

bool TSelectionFichiersSconet::SupprimerLigne(int32_t ALigne) {
    TFichierXMLSconet* f = FichierDeLigne(ALigne);
    if (!f || !f->FAImporter) return false;
    selection_fichiers_sconet::Vider(f);
    String texte;
    VerifierCoherence(false, texte);
    return true;
}

String TSelectionFichiersSconet::LibelleIgnorerSortis() const {
    return Format(RS_IgnorerSortis, FormatDateTime(u"dd/mm/yyyy", FImport->PremierJourAnnee()));
}

void TSelectionFichiersSconet::RegleGroupes(bool AVoulu) {
    TypeModesRecuperationGEP& mode = RecuperationGEP().Mode;
    FGroupesActif = mode.Contains(MRG_ImporterEleves) || mode.Contains(MRG_MettreAJourEleves);
    FGroupes = AVoulu && FGroupesActif;
    if (FGroupes)
        mode.Include(MRG_AvecGroupes);
    else
        mode.Exclude(MRG_AvecGroupes);
}

void TSelectionFichiersSconet::CocherImporter(bool ACoche) {
    FImporter = ACoche;
    if (ACoche)
        RecuperationGEP().Mode.Include(MRG_ImporterEleves);
    else
        RecuperationGEP().Mode.Exclude(MRG_ImporterEleves);
    RegleGroupes(FGroupes);
    String texte;
    VerifierCoherence(false, texte);
}

void TSelectionFichiersSconet::CocherMettreAJour(bool ACoche) {
    if (!FMettreAJourActif) return;
    FMettreAJour = ACoche;
    if (ACoche)
        RecuperationGEP().Mode.Include(MRG_MettreAJourEleves);
    else
        RecuperationGEP().Mode.Exclude(MRG_MettreAJourEleves);
    RegleGroupes(FGroupes);
    String texte;
    VerifierCoherence(false, texte);
}

void TSelectionFichiersSconet::CocherSuppression(bool ACoche) {
    if (!FSuppressionActive) return;
    FSuppression = ACoche;
    FImport->ModeSuppression = ACoche && RecuperationGEP().Mode.Contains(MRG_MettreAJourEleves) ? 3 : 0;
}

void TSelectionFichiersSconet::CocherIgnorerSortis(bool ACoche) {
    if (FIgnorerActif) FIgnorer = ACoche;
}

void TSelectionFichiersSconet::CocherAvecGroupes(bool ACoche) {
    if (!FImporter && !FMettreAJour) return;
    RegleGroupes(ACoche);
    String texte;
    VerifierCoherence(false, texte);
}

bool TSelectionFichiersSconet::FichiersExistent() {
    bool tous = true;
    for (const auto& f : FFichiers) {
        if (!f->FAImporter) continue;
        platform::FileInfo infos;
        if (!platform::GetFileInfo(CheminSysteme(f->FChemin), infos) || infos.directory) {
            FImport->AfficherMessage(Format(base_db_xml_messages::RS_FichierInexistant, f->FChemin),
                                     RS_TraitementImpossible);
            tous = false;
        }
    }
    return tous;
}

bool TSelectionFichiersSconet::Construire() {
    FImport->IgnorerSortis = FIgnorerActif && FIgnorer;
    TFichierXMLSconet* eleves = FichierDeLigne(1);
    if (!eleves || !eleves->FAImporter) {
        FImport->AfficherMessage(RS_ElevesObligatoires, RS_ImportImpossible);
        return false;
    }
    return FichiersExistent();
}
