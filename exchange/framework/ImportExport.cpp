#include "exchange/framework/ImportExport.h"

#include "foundation/properties/Proprietes.h"

TLX_CLASS_IMPL(TImportExport)
TLX_CLASS_IMPL(TImport)
TLX_CLASS_IMPL(TExport)
TLX_CLASS_IMPL(TSourceImport)
TLX_CLASS_IMPL(TCibleExport)

std::unique_ptr<TImportExport> CreerImportExport(TImportExportClass AClasse) {
    if (!AClasse || !AClasse->InheritsFrom(&TImportExport::ClassInfo)) return nullptr;
    std::unique_ptr<TImportExport> objet(static_cast<TImportExport*>(AClasse->Create()));
    if (objet) objet->DeclarerChamps();
    return objet;
}

// TImportExport ------------------------------------------------------------------------------

TImportExport::~TImportExport() {
    for (TChampImportExport* c : FChamps) delete c;
}

int32_t TImportExport::AjouterChamp(TChampImportExport* AChamp) {
    for (size_t i = 0; i < FChamps.size(); ++i)
        if (FChamps[i] == AChamp) return int32_t(i);
    FChamps.push_back(AChamp);
    return int32_t(FChamps.size()) - 1;
}

void TImportExport::InitialiserChamps() {
    for (TChampImportExport* c : FChamps) c->InitialiserValeur();
}

int32_t TImportExport::GetNbChampsEtSousChamps() const {
    int32_t n = 0;
    for (const TChampImportExport* c : FChamps) n += c->GetNbChamps();
    return n;
}

TChampImportExport* TImportExport::ChercherDans(const TListeChampsImportExport& AChamps, const String& ANom) {
    for (TChampImportExport* c : AChamps) {
        if (AnsiSameText(c->Nom(), ANom)) return c;
        if (c->EstComposite())
            if (TChampImportExport* trouve = ChercherDans(c->GetListeSousChamps(), ANom)) return trouve;
    }
    return nullptr;
}

TChampImportExport* TImportExport::ChercherChampParNom(const String& ANom) {
    return ChercherDans(FChamps, ANom);
}

TChampImportExport* TImportExport::ChercherChampParPath(const String& APath) {
    const size_t tilde = APath.find(u'~');
    const String tete = APath.substr(0, tilde);
    const String queue = tilde == String::npos ? String() : APath.substr(tilde + 1);
    for (TChampImportExport* c : FChamps)
        if (AnsiSameText(c->Nom(), tete)) return c->GetSousChamp(queue);
    return nullptr;
}

String TImportExport::GetPathChampParNomRef(const String& ANom) {
    if (ANom.empty()) return {};
    TChampImportExport* champ = ChercherChampParNom(ANom);
    return champ ? champ->GetPath() : String();
}

void TImportExport::ChargerCorrespondance(TCorrespondanceImportExport* ACorresp, TProprietes* AProprietes) {
    ACorresp->Vider();
    auto* import = dynamic_cast<TCorrespondanceImport*>(ACorresp);
    if (!import) return;
    import->OublierChampsAbsents();
    // An unknown field name leaves the column known and ignored, the name noted.
    auto associer = [&](const String& AColonne, const String& ANomChamp) {
        TChampImportExport* champ = ChercherChampParNom(ANomChamp);
        import->Associer(AColonne, champ);
        if (!champ && !ANomChamp.empty()) import->NoterChampAbsent(AColonne, ANomChamp);
    };
    for (int32_t i = 0; i < AProprietes->NbProprietes(); ++i) {
        String nom;
        TProprietes::TypeValeurProp valeur;
        AProprietes->GetPropNumero(i, nom, valeur);
        // The earlier form: one string per column, named after it.
        if (valeur.TypeProp() == TProprietes::tvString) associer(nom, valeur.AsString());
    }
    TProprietes::TypeValeurProp valeur;
    if (!AProprietes->TrouverValeur(TCorrespondanceImportExport::ProprieteColonnes, valeur) ||
        valeur.TypeProp() != TProprietes::tvProprietes)
        return;
    // The columns in their saved order; an entry that is not a column's is passed over.
    const TProprietes* liste = valeur.AsProprietes();
    for (int32_t i = 0; i < liste->NbProprietes(); ++i) {
        TProprietes::TypeValeurProp entree, colonne, champ;
        if (!liste->TrouverValeur(u"_" + IntToStr(int64_t(i)), entree) ||
            entree.TypeProp() != TProprietes::tvProprietes ||
            !entree.AsProprietes()->TrouverValeur(u"Colonne", colonne) || colonne.TypeProp() != TProprietes::tvString)
            continue;
        const bool avecChamp =
            entree.AsProprietes()->TrouverValeur(u"Champ", champ) && champ.TypeProp() == TProprietes::tvString;
        associer(colonne.AsString(), avecChamp ? champ.AsString() : String());
    }
}

bool TImportExport::ValiderCorrespondance(TCorrespondanceImport* ACorresp,
                                          const TypeHandlerImportExport& AHandlerErreur) {
    bool valide = true;
    auto associe = [ACorresp](TChampImportExport* c) { return ACorresp->EstAssocie(c); };
    for (TChampImportExport* c : FChamps) {
        if (c->ValiderObligations(associe, AHandlerErreur)) continue;
        valide = false;
        if (!AHandlerErreur) break;
    }
    if (!valide && AHandlerErreur) AHandlerErreur(11, ACorresp, nullptr, 0, {});
    return valide;
}

// TImport ------------------------------------------------------------------------------------

void TImport::InitialiserTuple(int32_t, TSourceImport*, TCorrespondanceImport*) {}

bool TImport::ValiderTuple(int32_t, TCorrespondanceImport*, const TypeHandlerImportExport&) {
    return true;
}

void TImport::PreparerImport(TOptionsFormatImportExport*) {}

bool TImport::ValiderChampsObligatoires(const TypeHandlerImportExport& AHandlerErreur, int32_t) {
    bool valide = true;
    for (TChampImportExport* c : FChamps) {
        if (c->ObligationsValeursValidees(AHandlerErreur)) continue;
        valide = false;
        if (!AHandlerErreur) break;
    }
    return valide;
}

TChampImport* TImport::GetChampParPath(const String& APath) {
    return dynamic_cast<TChampImport*>(ChercherChampParPath(APath));
}

int32_t TImport::LancerImport(TSourceImport* ASource, TCorrespondanceImport* ACorresp,
                              const TypeHandlerImportExport& AHandlerErreur) {
    InitialiserImport(ACorresp);
    int32_t acceptes = 0;
    try {
        ASource->InitialiserSource();
        try {
            int32_t tuple = 0;
            while (ASource->ProchainTupleImport()) {
                tuple += 1 + ASource->LignesSauteesAvantTuple();
                InitialiserTuple(tuple, ASource, ACorresp);
                InitialiserChamps();
                try {
                    ASource->ImporterTuple(ACorresp);
                } catch (EExceptionImportExport& e) {
                    if (AHandlerErreur) AHandlerErreur(21, this, &e, tuple, {});
                    continue;
                }
                if (!ValiderChampsObligatoires(AHandlerErreur, tuple)) {
                    if (AHandlerErreur) AHandlerErreur(31, ASource, nullptr, tuple, {});
                } else if (ValiderTuple(tuple, ACorresp, AHandlerErreur)) {
                    ++acceptes;
                } else if (AHandlerErreur) {
                    AHandlerErreur(32, ASource, nullptr, tuple, {});
                }
            }
            ValiderEtTransfererImport(AHandlerErreur, ACorresp);
        } catch (...) {
            ASource->FinaliserSource();
            throw;
        }
        ASource->FinaliserSource();
    } catch (...) {
        FinaliserImport();
        throw;
    }
    FinaliserImport();
    return acceptes;
}

// TExport ------------------------------------------------------------------------------------

namespace {

TChampExport* EnChampExport(TChampImportExport* AChamp) {
    if (!AChamp) return nullptr;
    auto* champ = dynamic_cast<TChampExport*>(AChamp);
    if (!champ) throw EInvalidCast(u"Transtypage de classe incorrect");
    return champ;
}

} // namespace

TChampExport* TExport::GetChampExport(int32_t N) const {
    return EnChampExport(GetChamp(N));
}

TChampExport* TExport::GetChampParPath(const String& APath) {
    return EnChampExport(ChercherChampParPath(APath));
}

TChampExport* TExport::GetChampParNomRef(const String& ANomRef) {
    return EnChampExport(ChercherChampParNom(ANomRef));
}

int32_t TExport::LancerExport(TCibleExport* ACible, TCorrespondanceExport* ACorresp,
                              const TypeHandlerImportExport& AHandlerErreur, IProgression* AProgression) {
    FProgression = AProgression;
    int32_t ecrits = 0;
    struct TFinExport {
        TExport* Export;
        ~TFinExport() { Export->FProgression = nullptr; }
    } fin{this};
    InitialiserExport(ACible);
    try {
        ACible->InitialiserCible(ACorresp);
        try {
            int32_t compte = 0;
            int32_t position = 0;
            while (ProchainTupleExport(ACible, ACorresp) && (FNombreTuple == -1 || compte < FNombreTuple)) {
                if (FProgression && FCptData > position) {
                    FProgression->Avancer(FCptData - position);
                    position = FCptData;
                }
                ++compte;
                try {
                    ACible->ExporterTuple(ACorresp);
                    ++ecrits;
                } catch (EExceptionImportExport& e) {
                    if (AHandlerErreur) AHandlerErreur(22, this, &e, compte, {});
                }
            }
        } catch (...) {
            ACible->FinaliserCible();
            throw;
        }
        ACible->FinaliserCible();
    } catch (...) {
        FinaliserExport();
        throw;
    }
    FinaliserExport();
    return ecrits;
}

// TSourceImport ------------------------------------------------------------------------------

const std::vector<String>& TSourceImport::EntreeCourante() {
    FEntreeCourante = GetEntreeCourante();
    return FEntreeCourante;
}

String TSourceImport::GetChampSource(int32_t APosition) const {
    return APosition >= 0 && APosition < int32_t(FChampSource.size()) ? FChampSource[size_t(APosition)] : String();
}
