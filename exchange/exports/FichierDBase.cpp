#include "exchange/exports/FichierDBase.h"

#include "foundation/objects/GestionMessageSimple.h"
#include "foundation/rtl/Encoding.h"
#include "foundation/rtl/Format.h"
#include "foundation/rtl/Streams.h"

#include <algorithm>
#include <cstring>

TLX_CLASS_IMPL(EDBError)
TLX_CLASS_IMPL(TInfoChampDBase)
TLX_CLASS_IMPL(TChampDBaseDate)
TLX_CLASS_IMPL(TChampDBaseBool)
TLX_CLASS_IMPL(TChampDBaseMemo)
TLX_CLASS_IMPL(TChampDBaseChaine)
TLX_CLASS_IMPL(TChampDBaseNum)
TLX_CLASS_IMPL(TFichierDBase_)
TLX_CLASS_IMPL(TFichierDBase)
TLX_CLASS_IMPL(TExportDBase)

namespace FichierDBaseImpl {
constexpr uint8_t cVersion = 0x03;
constexpr uint8_t cFinDeFichier = 0x1A;
constexpr uint8_t cSupprime = 0x2A;
constexpr int32_t cLongueurNom = 10;

String TexteDate(TDateTime AValeur, StringView AFormat) {
    return AValeur.Valeur > 0 ? FormatDateTime(AFormat, AValeur) : String();
}

bool EstBlanc(char16_t c) { return c <= u' '; }

void EcrireEntier(uint8_t* AOctets, uint32_t AValeur, int ANombre) {
    for (int i = 0; i < ANombre; ++i) AOctets[i] = static_cast<uint8_t>(AValeur >> (8 * i));
}

uint32_t LireEntier(const uint8_t* AOctets, int ANombre) {
    uint32_t v = 0;
    for (int i = 0; i < ANombre; ++i) v |= static_cast<uint32_t>(AOctets[i]) << (8 * i);
    return v;
}

ComPtr<TInfoChampDBase> ChampDeLettre(uint8_t ALettre, TFichierDBase_* AFichier) {
    switch (ALettre) {
    case 'C': return ComPtr<TInfoChampDBase>(new TChampDBaseChaine(AFichier));
    case 'D': return ComPtr<TInfoChampDBase>(new TChampDBaseDate(AFichier));
    case 'L': return ComPtr<TInfoChampDBase>(new TChampDBaseBool(AFichier));
    case 'M': return ComPtr<TInfoChampDBase>(new TChampDBaseMemo(AFichier));
    case 'N': return ComPtr<TInfoChampDBase>(new TChampDBaseNum(AFichier));
    default: return ComPtr<TInfoChampDBase>(new TInfoChampDBase(AFichier));
    }
}
} // namespace FichierDBaseImpl

// ---------------------------------------------------------------------------------------------
// Fields

TInfoChampDBase::TInfoChampDBase(TFichierDBase_* AFichier) : TObjetInterfacable(true), FFichier(AFichier) {}

void TInfoChampDBase::CreerDepuisDescripteur(const TDescripteurChampDBase& ADescripteur, int32_t AOffset) {
    FDescripteur = ADescripteur;
    FOffset = AOffset;
    const auto fin = std::find(FDescripteur.begin(), FDescripteur.begin() + FichierDBaseImpl::cLongueurNom, 0);
    FNom = TEncoding::Default()->GetString(FDescripteur.data(), static_cast<size_t>(fin - FDescripteur.begin()));
}

void TInfoChampDBase::CreerNouveau(const String& ANom, const String& ADescription, int32_t AOffset,
                                   int32_t ADecimales, int32_t ALargeur) {
    FDescripteur.fill(0);
    const TBytes nom = TEncoding::Default()->GetBytes(ANom.substr(0, FichierDBaseImpl::cLongueurNom));
    std::copy_n(nom.begin(), std::min<size_t>(nom.size(), FichierDBaseImpl::cLongueurNom), FDescripteur.begin());
    FNom = TEncoding::Default()->GetString(FDescripteur.data(), std::min<size_t>(nom.size(), 10));
    FDescripteur[11] = LettreDeGenre(Genre());
    FDescripteur[16] = static_cast<uint8_t>(ALargeur);
    FDescripteur[17] = Genre() == GCDB_Num ? static_cast<uint8_t>(ADecimales) : 0;
    FDescription = ADescription;
    FOffset = AOffset;
}

uint8_t TInfoChampDBase::LettreDeGenre(TypeGenreChampDBase AGenre) {
    switch (AGenre) {
    case GCDB_Date: return 'D';
    case GCDB_Bool: return 'L';
    case GCDB_Memo: return 'M';
    case GCDB_Chaine: return 'C';
    case GCDB_Num: return 'N';
    default: return 0;
    }
}

String TInfoChampDBase::NomDeGenre(TypeGenreChampDBase AGenre) {
    switch (AGenre) {
    case GCDB_Date: return u"Date";
    case GCDB_Bool: return u"Boolean";
    case GCDB_Memo: return u"Mémo";
    case GCDB_Chaine: return u"Chaîne de Caractère";
    case GCDB_Num: return u"Numérique";
    default: return String();
    }
}

void TInfoChampDBase::Ecrire(const TBytes& AOctets) {
    TBytes& enregistrement = FFichier->Enregistrement();
    const size_t debut = std::min<size_t>(static_cast<size_t>(FOffset), enregistrement.size());
    const size_t largeur = std::min<size_t>(static_cast<size_t>(Largeur()), enregistrement.size() - debut);
    const size_t copies = std::min(largeur, AOctets.size());
    std::copy_n(AOctets.begin(), copies, enregistrement.begin() + static_cast<std::ptrdiff_t>(debut));
    std::fill_n(enregistrement.begin() + static_cast<std::ptrdiff_t>(debut + copies), largeur - copies, ' ');
}

void TInfoChampDBase::EcrireTexte(const String& ATexte, bool AConversion) {
    // ASCII is the same bytes in every code page a field is written in: copied as it is, without
    // a conversion (most of an export's values are numbers, dates and plain names).
    if (std::all_of(ATexte.begin(), ATexte.end(), [](char16_t c) { return c < 0x80; })) {
        TBytes& enregistrement = FFichier->Enregistrement();
        const size_t debut = std::min<size_t>(static_cast<size_t>(FOffset), enregistrement.size());
        const size_t largeur = std::min<size_t>(static_cast<size_t>(Largeur()), enregistrement.size() - debut);
        const size_t copies = std::min(largeur, ATexte.size());
        std::transform(ATexte.begin(), ATexte.begin() + static_cast<std::ptrdiff_t>(copies),
                       enregistrement.begin() + static_cast<std::ptrdiff_t>(debut),
                       [](char16_t c) { return static_cast<uint8_t>(c); });
        std::fill_n(enregistrement.begin() + static_cast<std::ptrdiff_t>(debut + copies), largeur - copies, ' ');
        return;
    }
    const TEncoding& encodage = AConversion ? FFichier->Encodage850().Encodage() : *TEncoding::Default();
    const TBytes octets = encodage.GetBytes(ATexte);
    // The code page writes what it cannot hold as "?": the file keeps the loss, its report names it.
    if (encodage.GetString(octets.data(), octets.size()) != ATexte) FFichier->NoterPerte(FNom, ATexte);
    Ecrire(octets);
}

void TChampDBaseDate::SetDate(TDateTime AValeur) { EcrireTexte(FichierDBaseImpl::TexteDate(AValeur, u"yyyymmdd"), false); }

void TChampDBaseDate::SetDateHeure(TDateTime AValeur) {
    EcrireTexte(FichierDBaseImpl::TexteDate(AValeur, u"yyyymmddhhnnsszzz"), false);
}

void TChampDBaseBool::SetValeur(bool AValeur) { EcrireTexte(AValeur ? u"T" : u"F", false); }

void TChampDBaseChaine::SetValeur(const String& AValeur, bool AConversion) { EcrireTexte(AValeur, AConversion); }

void TChampDBaseNum::SetValeur(double AValeur) {
    String texte = TexteNombreExport(AValeur, Decimales());
    const size_t largeur = static_cast<size_t>(Largeur());
    if (texte.size() < largeur) texte.insert(0, largeur - texte.size(), u' ');
    EcrireTexte(texte, true);
}

// ---------------------------------------------------------------------------------------------
// Encoding

TEncodageDBase::TEncodageDBase() : FEncodage(TEncoding::GetEncoding(850)) {}
TEncodageDBase::~TEncodageDBase() = default;

void TEncodageDBase::CharToBytes(const char16_t* ACaracteres, int32_t ANbCaracteres, int32_t ANbOctets,
                                 uint8_t* AOctets) const {
    const TBytes octets = FEncodage->GetBytes(StringView(ACaracteres, static_cast<size_t>(std::max(0, ANbCaracteres))));
    const size_t n = std::min(octets.size(), static_cast<size_t>(std::max(0, ANbOctets)));
    std::copy_n(octets.begin(), n, AOctets);
    std::fill(AOctets + n, AOctets + std::max(0, ANbOctets), ' ');
}

String TEncodageDBase::BytesToChars(const uint8_t* AOctets, int32_t ANbOctets) const {
    return FEncodage->GetString(AOctets, static_cast<size_t>(std::max(0, ANbOctets)));
}

// ---------------------------------------------------------------------------------------------
// Files

TFichierDBase_::TFichierDBase_(const String& ANomFichier, bool AAvecComptageReferences)
    : TObjetInterfacable(AAvecComptageReferences), FNomFichier(ANomFichier) {
    FCache.Init(false);
}

TFichierDBase_::~TFichierDBase_() = default;

uint32_t TFichierDBase_::NbEnregistrements() const { return FichierDBaseImpl::LireEntier(&FEntete[4], 4); }
uint16_t TFichierDBase_::LongueurEntete() const {
    return static_cast<uint16_t>(FichierDBaseImpl::LireEntier(&FEntete[8], 2));
}
uint16_t TFichierDBase_::LongueurEnregistrement() const {
    return static_cast<uint16_t>(FichierDBaseImpl::LireEntier(&FEntete[10], 2));
}
void TFichierDBase_::SetNbEnregistrements(uint32_t ANombre) { FichierDBaseImpl::EcrireEntier(&FEntete[4], ANombre, 4); }
void TFichierDBase_::SetLongueurEntete(uint16_t ALongueur) { FichierDBaseImpl::EcrireEntier(&FEntete[8], ALongueur, 2); }
void TFichierDBase_::SetLongueurEnregistrement(uint16_t ALongueur) {
    FichierDBaseImpl::EcrireEntier(&FEntete[10], ALongueur, 2);
    FEnregistrement.resize(ALongueur, ' ');
}

void TFichierDBase_::AjouterChamp(ComPtr<TInfoChampDBase> AChamp) { FChamps.push_back(std::move(AChamp)); }

void TFichierDBase_::NoterPerte(const String& AChamp, const String& AValeur) {
    ++FNombrePertes;
    if (FPertes.size() < cPertesGardees) FPertes.push_back({AChamp, AValeur});
}

TInfoChampDBase* TFichierDBase_::ChampDeNom(const String& ANom) {
    TObject* trouve = nullptr;
    if (FCache.TryGetValue(ANom, trouve)) return static_cast<TInfoChampDBase*>(trouve);
    const TEncoding& ansi = *TEncoding::Default();
    const String nom = ansi.GetString(ansi.GetBytes(ANom));
    TInfoChampDBase* champ = nullptr;
    for (const auto& c : FChamps)
        if (AnsiCompareStr(c->Nom(), nom) == 0) {
            champ = c.get();
            break;
        }
    FCache.SetValue(ANom, champ);
    return champ;
}

TFichierDBase::TFichierDBase(const String& ANomFichier, bool AAvecComptageReferences)
    : TFichierDBase_(ANomFichier, AAvecComptageReferences) {
    FEntete[0] = FichierDBaseImpl::cVersion;
    FEntete[1] = 0x5F;
    FEntete[2] = 0x04;
    FEntete[3] = 0x1C;
    SetLongueurEntete(34);
    SetLongueurEnregistrement(1);
}

TFichierDBase::~TFichierDBase() = default;

String TFichierDBase::GetDescription() {
    String texte = LigneDescriptionExport(NomCourtTableExport(FNomFichier), u"Nom", u"Genre", u"Description");
    for (const auto& c : FChamps)
        texte += LigneDescriptionExport(String(), c->Nom(), TInfoChampDBase::NomDeGenre(c->Genre()), c->Description());
    return texte;
}

template <class C>
C* TFichierDBase::NouveauChamp(const String& ANom, const String& ADescription, int32_t ALargeur, int32_t ADecimales) {
    const int32_t largeur = std::clamp(ALargeur, 0, 255);
    auto* resultat = new C(this);
    ComPtr<TInfoChampDBase> champ(resultat);
    resultat->CreerNouveau(ANom, ADescription, LongueurEnregistrement(), ADecimales, largeur);
    AjouterChamp(std::move(champ));
    SetLongueurEntete(static_cast<uint16_t>(LongueurEntete() + 32));
    SetLongueurEnregistrement(static_cast<uint16_t>(LongueurEnregistrement() + largeur));
    return resultat;
}

void TFichierDBase::DebuterEcriture() {
    auto flux = std::make_unique<TMemoryStream>();
    flux->WriteBuffer(FEntete.data(), 32);
    for (const auto& c : FChamps) flux->WriteBuffer(c->Descripteur().data(), 32);
    flux->WriteBuffer(FTerminateur.data(), 2);
    FFlux = std::move(flux);
}

void TFichierDBase::NouvelEnregistrement() {
    if (!FFlux) DebuterEcriture();
    std::fill(FEnregistrement.begin(), FEnregistrement.end(), ' ');
}

void TFichierDBase::EcrireEnregistrement() {
    if (!FFlux) DebuterEcriture();
    FFlux->WriteBuffer(FEnregistrement.data(), static_cast<int32_t>(FEnregistrement.size()));
    SetNbEnregistrements(NbEnregistrements() + 1);
}

void TFichierDBase::Terminer() {
    if (!FFlux) DebuterEcriture();
    FFlux->WriteBuffer(&FichierDBaseImpl::cFinDeFichier, 1);
    FFlux->SetPosition(0);
    FFlux->WriteBuffer(FEntete.data(), 32);
}

void TFichierDBase::Ouvrir(std::unique_ptr<TStream> AFlux) {
    FFlux = std::move(AFlux);
    FChamps.clear();
    FCache.Clear();
    FFlux->SetPosition(0);
    if (FFlux->Read(FEntete.data(), 32) != 32) FEntete.fill(0);
    const int64_t taille = FFlux->Size();
    const int64_t finEntete = std::min<int64_t>(LongueurEntete(), taille);
    FEnregistrement.assign(LongueurEnregistrement(), ' ');
    int32_t offset = 1;
    TDescripteurChampDBase descripteur;
    // A descriptor lies wholly inside the header and before its terminator.
    while (offset < LongueurEnregistrement() && FFlux->Position() + 33 <= finEntete &&
           FFlux->Read(descripteur.data(), 32) == 32 && descripteur[0] != 0x0D) {
        auto champ = FichierDBaseImpl::ChampDeLettre(descripteur[11], this);
        champ->CreerDepuisDescripteur(descripteur, offset);
        offset += champ->Largeur();
        AjouterChamp(std::move(champ));
    }
    FFlux->Read(FTerminateur.data(), 2);
    FFlux->SetPosition(LongueurEntete());
}

void TFichierDBase::Visiter(const TVisiteurDBase& AVisiteur) {
    const int32_t longueur = LongueurEnregistrement();
    if (longueur <= 0) return;
    const int64_t taille = FFlux->Size();
    const int64_t entete = LongueurEntete();
    // The count the header claims, bounded by the records the file holds.
    const int64_t possibles = taille > entete ? (taille - entete) / longueur : 0;
    const int64_t nombre = std::min<int64_t>(NbEnregistrements(), possibles);
    FFlux->SetPosition(entete);
    bool arreter = false;
    for (int64_t i = 0; !arreter && i < nombre; ++i) {
        if (FFlux->Read(FEnregistrement.data(), longueur) != longueur) break;
        if (FEnregistrement[0] < FichierDBaseImpl::cSupprime) arreter = AVisiteur(*this);
    }
}

// ---------------------------------------------------------------------------------------------
// The table writer

TExportDBase::TExportDBase(const String& ANomFichier) : TObjetInterfacable(true) {
    // Counted: the flow handed out by Terminer frees the file with its last reference.
    FFichier = ComPtr<IFluxImportExport>(new TFichierDBase(ANomFichier, true));
}

TExportDBase::~TExportDBase() = default;

TFichierDBase& TExportDBase::Fichier() {
    if (!FFichier) throw EInvalidOperation(u"La table est déjà terminée");
    return *ObjetDe<TFichierDBase>(FFichier);
}

void TExportDBase::AjouterChampDate(const String& ANom, int32_t ALargeur, ComPtr<IChampExportDate>& AChamp,
                                    const String& ADescription) {
    AChamp = Fichier().NouveauChamp<TChampDBaseDate>(ANom, ADescription, ALargeur, 0);
}

void TExportDBase::AjouterChampBool(const String& ANom, int32_t ALargeur, ComPtr<IChampExportBool>& AChamp,
                                    const String& ADescription) {
    AChamp = Fichier().NouveauChamp<TChampDBaseBool>(ANom, ADescription, ALargeur, 0);
}

void TExportDBase::AjouterChampChaine(const String& ANom, int32_t ALargeur, ComPtr<IChampExportChaine>& AChamp,
                                      const String& ADescription) {
    AChamp = Fichier().NouveauChamp<TChampDBaseChaine>(ANom, ADescription, ALargeur, 0);
}

void TExportDBase::AjouterChampNum(const String& ANom, int32_t ALargeur, ComPtr<IChampExportNum>& AChamp,
                                   const String& ADescription, int32_t ADecimales) {
    AChamp = Fichier().NouveauChamp<TChampDBaseNum>(ANom, ADescription, ALargeur, ADecimales);
}

void TExportDBase::DebuterEcriture() { Fichier().DebuterEcriture(); }
void TExportDBase::NouvelEnregistrement() { Fichier().NouvelEnregistrement(); }
void TExportDBase::EcrireEnregistrement() { Fichier().EcrireEnregistrement(); }

void TExportDBase::Terminer(ComPtr<IFluxImportExport>& AFlux) {
    Fichier().Terminer();
    AFlux = std::move(FFichier);
}

ComPtr<IExportTable> CreerExportDBase(const String& ANomFichier) { return ComPtr<IExportTable>(new TExportDBase(ANomFichier)); }

// ---------------------------------------------------------------------------------------------
// Reading

bool LireFichierDBase(const String& ANomFichier, const TVisiteurDBase& AVisiteur) {
    std::unique_ptr<TStream> flux;
    try {
        flux = std::make_unique<TFileStream>(ANomFichier, fmOpenRead | fmShareDenyWrite);
    } catch (const EFOpenError&) {
        MessageSimple(true, Format(RS_DBaseOuvertureImpossible, ANomFichier), String(), GMS_Erreur,
                      TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
        return false;
    }
    TFichierDBase fichier(ANomFichier);
    try {
        fichier.Ouvrir(std::move(flux));
        fichier.Visiter(AVisiteur);
    } catch (const EDBError& e) {
        MessageSimple(true, e.Message(), String(), GMS_Erreur, TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
        return false;
    } catch (const EConvertError&) {
        MessageSimple(true, Format(RS_DBaseDonneesNonConformes, ANomFichier), String(), GMS_Erreur,
                      TypeBoutonsMessageSimple{BMS_OK}, nullptr, false, true);
        throw;
    }
    return true;
}

String GetValeurChaine(TFichierDBase& AFichier, const String& ANomChamp, bool AConversion) {
    TInfoChampDBase* champ = AFichier.ChampDeNom(ANomChamp);
    if (!champ) return String();
    if (champ->Genre() != GCDB_Chaine)
        throw EDBError(String(RS_DBaseConversionChaine) + u"\r\n" +
                       Format(RS_DBaseFichierChamp, AFichier.NomFichier(), ANomChamp));
    const TBytes& enregistrement = AFichier.Enregistrement();
    const size_t debut = std::min<size_t>(static_cast<size_t>(champ->Offset()), enregistrement.size());
    const size_t largeur = std::min<size_t>(static_cast<size_t>(champ->Largeur()), enregistrement.size() - debut);
    String texte = AConversion ? AFichier.Encodage850().BytesToChars(enregistrement.data() + debut,
                                                                     static_cast<int32_t>(largeur))
                               : TEncoding::Default()->GetString(enregistrement.data() + debut, largeur);
    while (!texte.empty() && FichierDBaseImpl::EstBlanc(texte.back())) texte.pop_back();
    const auto premier = std::find_if_not(texte.begin(), texte.end(), FichierDBaseImpl::EstBlanc);
    texte.erase(texte.begin(), premier);
    return texte;
}

String RapportPertesDBase(ICollectionFluxImportExport& AFlux) {
    String rapport;
    for (int32_t i = 0; i < AFlux.Count(); ++i) {
        ComPtr<IFluxImportExport> flux;
        AFlux.GetItem(i, flux);
        const auto* fichier = dynamic_cast<const TFichierDBase_*>(flux.get());
        if (!fichier || fichier->NombrePertes() == 0) continue;
        if (!rapport.empty()) rapport += u"\r\n";
        rapport += Format(RS_DBasePertes, fichier->NomFichier(), int64_t(fichier->NombrePertes()));
        for (const TypePerteDBase& p : fichier->Pertes()) rapport += Format(RS_DBasePerte, p.Champ, p.Valeur);
        if (fichier->NombrePertes() > fichier->Pertes().size()) rapport += u"\r\n\t...";
    }
    return rapport;
}
