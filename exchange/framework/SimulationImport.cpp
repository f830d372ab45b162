#include "exchange/framework/SimulationImport.h"

#include "foundation/properties/Proprietes.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Format.h"

TLX_CLASS_IMPL(TViewImportSimulation)
TLX_CLASS_IMPL(TImportSimulation)

namespace msgsimu = simulation_messages;

namespace {

// The text of a column as it was read: neither trimmed nor corrected.
class TChampImportBrut : public TChampImportString {
public:
    explicit TChampImportBrut(const String& ANom) : TChampImportString(ANom, false) {}
    void SetFrom(const String& AVal, TOptionsFormatImportExport*, bool) override { FVal = AVal; }
};

template <class T>
T LireSurSimulation(const TProprietes* AProprietes, const char16_t* APath, T ADefaut) {
    try {
        return AProprietes->Get(APath, ADefaut);
    } catch (const EExceptionPropriete&) {
        return ADefaut;
    }
}

} // namespace

// Lines ----------------------------------------------------------------------------------------

void TInfosVisualisationLigne::SetInfosAt(int32_t APosition, const TypeInfosVisualisationCellule& ACellule) {
    if (APosition >= 0 && size_t(APosition) < FTableau.size()) FTableau[size_t(APosition)] = ACellule;
}

void TInfosVisualisationLigne::UpdateInfosAt(int32_t APosition, TypeSolutionErreurImportation ASolution,
                                             const String& AMessage) {
    if (APosition < 0 || size_t(APosition) >= FTableau.size()) return;
    FTableau[size_t(APosition)].Solution = ASolution;
    FTableau[size_t(APosition)].StrMessage = AMessage;
}

TypeSolutionErreurImportation TInfosVisualisationLigne::GetSolutionAt(int32_t APosition) const {
    return APosition >= 0 && size_t(APosition) < FTableau.size() ? FTableau[size_t(APosition)].Solution : SEI_OK;
}

String TInfosVisualisationLigne::GetMessageAt(int32_t APosition) const {
    return APosition >= 0 && size_t(APosition) < FTableau.size() ? FTableau[size_t(APosition)].StrMessage : String();
}

String TInfosVisualisationLigne::GetValeurAt(int32_t APosition) const {
    return APosition >= 0 && size_t(APosition) < FTableau.size() ? FTableau[size_t(APosition)].Valeur : String();
}

// View -----------------------------------------------------------------------------------------

TViewImportSimulation::TViewImportSimulation(TypeSourceImport ATypeSource)
    : FTypeSource(ATypeSource), FOptionsFormat(std::make_unique<TOptionsFormatImportExport>()) {
    if (FTypeSource == tsiTexteAvecSeparateur || FTypeSource == tsiClipboard)
        FViewSource = std::make_unique<TViewSourceImportTxt>();
}

TViewImportSimulation::~TViewImportSimulation() = default;

String TViewImportSimulation::GetExtensionSource() const {
    return FTypeSource == tsiTexteAvecSeparateur ? u"txt" : u"";
}

String TViewImportSimulation::GetFiltreSource() const {
    if (FTypeSource != tsiTexteAvecSeparateur) return {};
    return String(u"Fichier texte (*.txt) |*.txt|") + u"Fichier CSV (*.csv) |*.csv|" + u"Autre format texte |*.*|";
}

void TViewImportSimulation::SetFichier(TStream* AStream, const String& ANomFichier) {
    FStream = AStream;
    FNomFichier = ANomFichier;
}

std::unique_ptr<TSourceImport> TViewImportSimulation::InitSourceImport(bool AEnSimulation,
                                                                       const String& ATexteClipboard) {
    if (!FViewSource || (FTypeSource == tsiTexteAvecSeparateur && !FStream)) return nullptr;
    std::unique_ptr<TSourceImportTxt> source;
    const int32_t ignorees = FViewSource->NombreLignesIgnorees();
    if (FTypeSource == tsiTexteAvecSeparateur)
        source = std::make_unique<TSourceImportTxt>(FStream, FViewSource->FSeparateurChamps, ignorees,
                                                    FOptionsFormat.get(), nullptr);
    else
        source = std::make_unique<TSourceImportClipboard>(ATexteClipboard, FViewSource->FSeparateurChamps, ignorees,
                                                          FOptionsFormat.get());
    source->SetNombreTuplesAImporter(AEnSimulation ? FViewSource->FNombreLignesASimuler : -1);
    FViewSource->FSource = source.get();
    return source;
}

void TViewImportSimulation::LireOptions(TProprietes* AProprietes) {
    if (FViewSource) {
        FViewSource->FAvecEntete = LireSurSimulation(AProprietes, u"AVECENTETE", true);
        FViewSource->FNePasImporterXPremieresLignes =
            std::max(LireSurSimulation(AProprietes, u"LIGNESENTETE", int32_t(1)), 0);
        FViewSource->FSeparateurChamps = SeparateurLu(LireSurSimulation(AProprietes, u"SEPARATEUR", int32_t(9)));
    }
    const bool toutVoir = LireSurSimulation(AProprietes, u"TOUTVOIR", false);
    if (FViewSource) {
        FViewSource->FNombreLignesASimuler = toutVoir ? -1 : 10;
        FViewSource->FMasquerChampsIgnores = LireSurSimulation(AProprietes, u"MASQUERIGNORE", false);
    }
}

void TViewImportSimulation::EcrireOptions(TProprietes* AProprietes) {
    if (!FViewSource) return;
    AProprietes->Affecter(u"AVECENTETE", FViewSource->FAvecEntete);
    AProprietes->Affecter(u"LIGNESENTETE", FViewSource->FNePasImporterXPremieresLignes);
    AProprietes->Affecter(u"SEPARATEUR", int32_t(FViewSource->FSeparateurChamps));
    AProprietes->Affecter(u"TOUTVOIR", FViewSource->FNombreLignesASimuler == -1);
    AProprietes->Affecter(u"MASQUERIGNORE", FViewSource->FMasquerChampsIgnores);
}

int32_t TViewImportSimulation::GetNbColonnes() const {
    return FListInfosVisualisation.empty() ? 0 : FListInfosVisualisation.front()->GetNbColonnes();
}

void TViewImportSimulation::InitSimulation(TCorrespondanceImport* ACorres) {
    FCorrespondance = ACorres;
    FOrdreInfos.reset();
    FListInfosVisualisation.clear();
    FNbChampsObligatoiresManquants = 0;
    FErreursCorrespondance = false;
    FMsgErreurCorrespondance.clear();
}

int32_t TViewImportSimulation::ColonneDe(const String& AChampSource) const {
    if (!FOrdreInfos) return -1;
    auto it = FOrdreInfos->find(AChampSource);
    return it == FOrdreInfos->end() ? -1 : it->second;
}

void TViewImportSimulation::SetInfosChamp(const String& AChampSource, int32_t ARow,
                                          TypeSolutionErreurImportation ASolution, const String& AMessage) {
    if (ARow < 0 || size_t(ARow) >= FListInfosVisualisation.size()) return;
    const int32_t cellule = AChampSource.empty() ? 0 : ColonneDe(AChampSource) + 1;
    if (cellule < 0 || (cellule == 0 && !AChampSource.empty())) return;
    FListInfosVisualisation[size_t(ARow)]->UpdateInfosAt(cellule, ASolution, AMessage);
}

void TViewImportSimulation::GetInfosChamp(const String& AChampSource, int32_t ARow, String& AValeur,
                                          TypeSolutionErreurImportation& ASolution, String* APtrMessage) const {
    AValeur.clear();
    ASolution = SEI_OK;
    if (APtrMessage) APtrMessage->clear();
    if (ARow < 1 || size_t(ARow) > FListInfosVisualisation.size()) return;
    const TInfosVisualisationLigne& ligne = *FListInfosVisualisation[size_t(ARow - 1)];
    const int32_t cellule = ColonneDe(AChampSource) + 1;
    if (cellule > 0) AValeur = ligne.GetValeurAt(cellule);
    if (!FOrdreInfos) return;
    const int32_t source = ligne.GetSolutionAt(0) != SEI_OK ? 0 : cellule;
    if (source < 0 || (source == 0 && ligne.GetSolutionAt(0) == SEI_OK)) return;
    ASolution = ligne.GetSolutionAt(source);
    if (APtrMessage) *APtrMessage = ligne.GetMessageAt(source);
}

String TViewImportSimulation::LibelleChamp(TChampImportExport* AChamp) const {
    if (!AChamp) return {};
    if (FViewTable) {
        const String libelle = FViewTable->GetLibelleChampParNom(AChamp->GetPath(), false);
        if (!libelle.empty()) return libelle;
    }
    return AChamp->Nom();
}

void TViewImportSimulation::HandlerErreurImportCorrespondance(TypeCodeValidationImportExport ACode, TObject* ASender,
                                                              EExceptionImportExport*, int32_t,
                                                              const std::vector<String>&) {
    FErreursCorrespondance = true;
    if (ACode != 1) return;
    auto* champ = dynamic_cast<TChampImportExport*>(ASender);
    ++FNbChampsObligatoiresManquants;
    String libelle;
    if (champ && champ->EstComposite() && champ->EstObligatoire() && !champ->AUnFilsDirectObligatoire()) {
        for (TChampImportExport* c : champ->GetListeSousChamps())
            libelle += (libelle.empty() ? u"" : u" ou ") + LibelleChamp(c);
    } else {
        libelle = LibelleChamp(champ);
    }
    if (!FMsgErreurCorrespondance.empty()) FMsgErreurCorrespondance += u", ";
    FMsgErreurCorrespondance += u"\"" + libelle + u"\"";
}

void TViewImportSimulation::HandlerErreurImportSimulation(TypeCodeValidationImportExport ACode, TObject* ASender,
                                                          EExceptionImportExport* AExcept, int32_t ANumeroTuple,
                                                          const std::vector<String>& AListeChamps) {
    auto* champ = dynamic_cast<TChampImportExport*>(ASender);
    const String colonne = champ && FCorrespondance ? FCorrespondance->ChampSourceOf(champ) : String();
    const String crlf = champs_std_messages::CRLF;
    switch (ACode) {
    case 1:
        SetInfosChamp({}, ANumeroTuple, SEI_PasDeSolution, Format(msgsimu::RS_ChampObligatoireVide, LibelleChamp(champ)));
        return;
    case 2: {
        String libelles;
        for (const String& path : AListeChamps) {
            TChampImportExport* manquant = nullptr;
            if (FViewTable && FViewTable->Table()) manquant = FViewTable->Table()->ChercherChampParPath(path);
            const String libelle = manquant ? LibelleChamp(manquant) : path;
            libelles += (libelles.empty() ? u"" : u", ") + libelle;
        }
        SetInfosChamp(colonne, ANumeroTuple, SEI_AIgnorer, Format(msgsimu::RS_ComplementairesManquants, libelles));
        return;
    }
    case 3:
        SetInfosChamp(colonne, ANumeroTuple, SEI_AIgnorer, Format(msgsimu::RS_ChampObligatoireVide, LibelleChamp(champ)));
        return;
    case 4:
        break;
    case 11:
        throw EExceptionImportExport(msgsimu::RS_ProblemeCorrespondance);
    case 21:
    case 31:
    case 32:
        SetInfosChamp({}, ANumeroTuple, SEI_PasDeSolution, {});
        return;
    default:
        throw EExceptionImportExport(msgsimu::RS_ErreurNonRepertoriee);
    }
    // Code 4: a conversion exception, classified.
    const auto* statut = dynamic_cast<EExceptionImportStatut*>(AExcept);
    const String valeur = statut ? statut->FValeur : String();
    const TypeSolutionErreurImportation solution = statut ? statut->FSolution : SEI_PasDeSolution;
    auto enColonne = [&](const String& AMessage) { SetInfosChamp(colonne, ANumeroTuple, solution, AMessage); };
    if (auto* e = dynamic_cast<EExceptionImportExportChaineTropLongue*>(AExcept))
        enColonne(Format(msgsimu::RS_ValeurTropLongue, valeur, int32_t(valeur.size()), e->FLongueurMax));
    else if (auto* e = dynamic_cast<EExceptionImportExportChaineTropCourte*>(AExcept))
        enColonne(Format(msgsimu::RS_ValeurTropCourte, valeur, int32_t(valeur.size()), e->FLongueurMin));
    else if (auto* e = dynamic_cast<EExceptionImportExportHorsBornes*>(AExcept))
        enColonne(Format(msgsimu::RS_HorsBornes, valeur, crlf, e->FValMin, e->FValMax));
    else if (dynamic_cast<EExceptionImportExportChaineObligatoireVide*>(AExcept))
        SetInfosChamp({}, ANumeroTuple, solution, Format(msgsimu::RS_ChampObligatoireVide, LibelleChamp(champ)));
    else if (dynamic_cast<EExceptionImportExportChaineVide*>(AExcept))
        enColonne(msgsimu::RS_ChampVide);
    else if (dynamic_cast<EExceptionImportExportEnumere*>(AExcept))
        enColonne(Format(msgsimu::RS_Enumere, crlf, valeur));
    else if (dynamic_cast<EExceptionImportExportDureeIncorrecte*>(AExcept))
        enColonne(Format(msgsimu::RS_DureeIncorrecte, valeur, crlf, String(u"h"), String(1, FormatSettings().TimeSeparator)));
    else if (auto* e = dynamic_cast<EExceptionImportExportDureeMultiplePasHoraire*>(AExcept))
        enColonne(Format(msgsimu::RS_PasHoraire, e->FPasHoraire));
    else if (dynamic_cast<EExceptionImportExportFormatDate*>(AExcept))
        enColonne(Format(msgsimu::RS_FormatDate, crlf, DateToStr(Date())));
    else if (dynamic_cast<EExceptionImportExportFormatEntier*>(AExcept))
        enColonne(Format(msgsimu::RS_FormatEntier, valeur));
    else if (dynamic_cast<EExceptionImportExportFormatDouble*>(AExcept))
        enColonne(Format(msgsimu::RS_FormatDouble, valeur));
    else if (dynamic_cast<EExceptionImportExportTrim*>(AExcept)) {
        // FValeur holds the value between double quotes.
        const String lu = valeur.size() >= 2 ? valeur.substr(1, valeur.size() - 2) : valeur;
        enColonne(Format(msgsimu::RS_Trim, crlf, lu, Trim(lu)));
    } else if (statut) {
        const bool ligne = statut->FSolution == SEI_PasDeSolution || statut->FSolution == SEI_ImportImpossible;
        SetInfosChamp(ligne ? String() : colonne, ANumeroTuple, solution, statut->Message());
    } else if (AExcept) {
        SetInfosChamp({}, ANumeroTuple, SEI_PasDeSolution, AExcept->Message());
    }
}

void TViewImportSimulation::Previsualiser(TImport* AImport, TCorrespondanceImport* ACorrespondance,
                                          const String& ATexteClipboard) {
    struct TFinSimulation {
        TImport* Import;
        ~TFinSimulation() { Import->FEnSimulation = false; }
    } fin{AImport};
    AImport->FEnSimulation = true;
    InitSimulation(ACorrespondance);
    AImport->ValiderCorrespondance(ACorrespondance, [this](auto c, auto s, auto e, auto t, const auto& l) {
        HandlerErreurImportCorrespondance(c, s, e, t, l);
    });
    std::unique_ptr<TSourceImport> source = InitSourceImport(true, ATexteClipboard);
    if (!source) return;
    // The source names its columns.
    auto colonnes = std::make_unique<TCorrespondanceImport>(true);
    TCorrespondanceImport* c = colonnes.get();
    source->InitialiserCorrespondance(c);
    auto simulation = TImportExport::Creer<TImportSimulation>(AImport, ACorrespondance);
    simulation->LancerImportSimulation(source.get(), this, [this](auto c, auto s, auto e, auto t, const auto& l) {
        HandlerErreurImportSimulation(c, s, e, t, l);
    });
    FViewSource->FSource = nullptr;
}

// Simulation -----------------------------------------------------------------------------------

TImportSimulation::TImportSimulation(TImport* AImportASimuler, TCorrespondanceImport* ACorrespondance)
    : FImportASimuler(AImportASimuler), FCorrespondance(ACorrespondance),
      FCorrespondanceSimu(std::make_unique<TCorrespondanceImport>(true)) {}

void TImportSimulation::DeclarerChamps() {
    for (int32_t i = 0; i < FCorrespondance->NbChampsSources(); ++i) {
        const String nom = FCorrespondance->GetChampSource(i);
        auto* champ = new TChampImportBrut(nom);
        AjouterChamp(champ);
        FCorrespondanceSimu->Associer(nom, champ);
    }
}

void TImportSimulation::InitialiserImport(TCorrespondanceImport*) {
    FImportASimuler->InitialiserImport(FCorrespondance);
}

int32_t TImportSimulation::LancerImportSimulation(TSourceImport* ASource, TViewImportSimulation* AViewSource,
                                                  const TypeHandlerImportExport& AHandlerErreur) {
    FOptions = ASource->GetOptionsFormat();
    FViewSimulation = AViewSource;
    return LancerImport(ASource, FCorrespondanceSimu.get(), AHandlerErreur);
}

bool TImportSimulation::ValiderTuple(int32_t, TCorrespondanceImport*, const TypeHandlerImportExport& AHandlerErreur) {
    TViewImportSimulation& vue = *FViewSimulation;
    const bool premier = !vue.FOrdreInfos;
    if (premier) vue.FOrdreInfos = std::make_unique<std::map<String, int32_t>>();
    FImportASimuler->InitialiserChamps();
    vue.FListInfosVisualisation.push_back(std::make_unique<TInfosVisualisationLigne>(GetNbChamps()));
    const int32_t ligne = int32_t(vue.FListInfosVisualisation.size()) - 1;
    TInfosVisualisationLigne& infos = *vue.FListInfosVisualisation.back();
    infos.SetInfosAt(0, {});
    auto refuser = [&](const String& AMessage) { infos.UpdateInfosAt(0, SEI_PasDeSolution, AMessage); };
    std::vector<TChampImport*> reels;
    for (int32_t c = 0; c < GetNbChamps(); ++c) {
        auto* brut = static_cast<TChampImportString*>(GetChamp(c));
        const String nom = brut->Nom();
        infos.SetInfosAt(c + 1, {brut->FVal, SEI_OK, {}});
        if (premier) (*vue.FOrdreInfos)[nom] = c;
        TChampImport* reel = FCorrespondance->GetAssocie(nom);
        if (!reel) continue;
        reels.push_back(reel);
        try {
            reel->SetFrom(brut->FVal, FOptions, false);
        } catch (EExceptionImportStatut& e) {
            if (AHandlerErreur) AHandlerErreur(4, reel, &e, ligne, {});
        } catch (const Exception& e) {
            refuser(e.Message());
        }
    }
    for (TChampImport* reel : reels) reel->VerificationDependances(AHandlerErreur, ligne);
    try {
        FImportASimuler->ValiderTuple(ligne + 1, FCorrespondance, nullptr);
    } catch (EExceptionImportStatut& e) {
        if (AHandlerErreur) AHandlerErreur(4, nullptr, &e, ligne, {});
    } catch (const Exception& e) {
        refuser(e.Message());
    }
    return true;
}

void TImportSimulation::ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport*) {
    TViewImportSimulation& vue = *FViewSimulation;
    if (!vue.FErreursCorrespondance && vue.FNbChampsObligatoiresManquants == 0) return;
    const String message = Format(vue.FNbChampsObligatoiresManquants == 1 ? msgsimu::RS_UnChampNonSpecifie : msgsimu::RS_ChampsNonSpecifies,
                                  vue.FMsgErreurCorrespondance);
    for (auto& l : vue.FListInfosVisualisation) l->UpdateInfosAt(0, SEI_ImportImpossible, message);
}
