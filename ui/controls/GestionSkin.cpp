#include "ui/controls/GestionSkin.h"

#include "foundation/graphics/UtilitairesCouleur.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Format.h"
#include "ui/controls/Skinnable.h"
#include "ui/controls/VqGraphicType.h"
#include "ui/controls/VqPopupMenu.h"
#include "ui/controls/VqbsSkinData.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

TLX_CLASS_IMPL(TGestionSkin)
TLX_CLASS_IMPL(TGestionSkinOutils)

namespace {

constexpr const char16_t* SArgumentHorsLimitesSkin = u"Argument hors limites";
constexpr const char16_t* SElementNonTrouveSkin = u"Elément non trouvé";
constexpr const char16_t* SInterfaceNonSupporteeSkin = u"Interface non supportée";
const QString CheminPeauStandardGestion = QStringLiteral(":/tlx/peaux/standard/standard.peau");

// The pictures every skin carries for the title bands, in this order.
const char* const ImagesOutilsSkin[] = {"CroixPourFermetureFenetre",  "MonsieurFiche",
                                    "OutilsPourBandeauTitre",     "PhotoPourBandeauTitre",
                                    "ContactPourBandeauTitre",    "PunaisePourBandeauTitre",
                                    "AssistantSaisieAppreciation", "PleinEcranPourBandeauTitre"};

} // namespace

ComPtr<IGestionSkinFenetres> GetGestionSkinFenetres() { return Supports<IGestionSkinFenetres>(GetGestionSkin()); }

TVqbsSkinData* SkinDataFenetres() {
    ComPtr<IGestionSkinFenetres> gestion = GetGestionSkinFenetres();
    if (!gestion) return nullptr;
    try {
        return gestion->GetSkinDataParDefaut();
    } catch (const Exception&) {
        return nullptr;
    }
}

TGestionSkin::TGestionSkin() : TObjetInterfacable(true) {
    for (const TJeuxCouleurs& jeu : JeuxCouleursPredefinis()) FCatalogue.push_back(jeu);
    std::stable_sort(FCatalogue.begin(), FCatalogue.end(), [](const TJeuxCouleurs& a, const TJeuxCouleurs& b) {
        return QString::localeAwareCompare(QString::fromStdU16String(a.Nom), QString::fromStdU16String(b.Nom)) < 0;
    });
}

TGestionSkin::~TGestionSkin() = default;

std::unique_ptr<TVqbsSkinData> TGestionSkin::CreerSkinData() {
    auto skin = std::make_unique<TVqbsSkinData>();
    skin->ChargerPeau(CheminPeauStandardGestion);
    return skin;
}

void TGestionSkin::RechargerImages() {
    for (const std::unique_ptr<TVqbsSkinData>& skin : FSkins)
        if (skin) skin->RechargerImages();
}

TVqbsSkinData* TGestionSkin::GetSkinData(int32_t ANumeroSkin) {
    if (ANumeroSkin < 0 || size_t(ANumeroSkin) >= FSkins.size()) throw EArgumentOutOfRangeException(SArgumentHorsLimitesSkin);
    return FSkins[size_t(ANumeroSkin)].get();
}

TVqbsSkinData* TGestionSkin::SkinExistante(int32_t ANumeroSkin) { return GetSkinData(ANumeroSkin); }

QWidget* TGestionSkin::CreerFiche(TClasseFenetre AClasse, QWidget* AProprietaire, int32_t ANumeroSkin) {
    if (!AClasse) throw EArgumentException(u"Classe de fiche absente");
    QWidget* fiche = AClasse->Construire(AProprietaire);
    if (!fiche) throw EAbstractError(rtl_messages::SAbstractError);
    try {
        AppliquerSkin(fiche, ANumeroSkin);
    } catch (...) {
        delete fiche;
        throw;
    }
    return fiche;
}

void TGestionSkin::CreerFicheApplication(TClasseFenetre AClasse, QWidget*& AReference) {
    AReference = CreerFiche(AClasse, nullptr, 1);
}

void TGestionSkin::AppliquerSkin(QWidget* AComposant, int32_t ANumeroSkin) {
    if (!AComposant) throw EArgumentException(u"Composant absent");
    auto* skinnable = dynamic_cast<ISkinnable*>(AComposant);
    if (!skinnable) throw EInvalidCast(SInterfaceNonSupporteeSkin);
    skinnable->SetVqSkinData(GetSkinData(ANumeroSkin));
}

void TGestionSkin::AppliquerSkinMenu(TVqPopupMenu* AMenu, int32_t ANumeroSkin) {
    TVqbsSkinData* skin = SkinExistante(ANumeroSkin);
    if (!skin || !AMenu) return;
    const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
    AMenu->Degrade = false;
    AMenu->Color = AMenu->BarColor = jeu.CouleurMoyen1;
    AMenu->SelectedColor = jeu.CouleurFoncee;
    AMenu->SelectedBorderColor = jeu.CouleurMoyen1;
    AMenu->SeparatorColor = jeu.CouleurFoncee;
    AMenu->update();
}

TColor TGestionSkin::CouleurDegradeMenu(TColor ACouleur, bool AVersFin) {
    double teinte = 0, saturation = 0, luminance = 0;
    TUtilitairesCouleur::RGBtoHSL(ACouleur, teinte, saturation, luminance);
    const double signe = AVersFin ? 1 : -1;
    return TUtilitairesCouleur::HSLtoRGB(teinte, saturation + signe * 0.3, luminance + signe * 0.07);
}

void TGestionSkin::AppliquerSkinMenuDegrade(TVqPopupMenu* AMenu, int32_t ANumeroSkin) {
    TVqbsSkinData* skin = SkinExistante(ANumeroSkin);
    if (!skin || !AMenu) return;
    const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
    AMenu->Degrade = true;
    AMenu->Color = CouleurDegradeMenu(jeu.CouleurLight, false);
    AMenu->EndGradientColor = CouleurDegradeMenu(jeu.CouleurMoyen1, true);
    AMenu->BarWidth = TVqbsSkinData::Standard().Objet(QStringLiteral("menu")).Entier(QStringLiteral("largeurBarreSkin"));
    AMenu->BarColor = jeu.CouleurMoyen1;
    AMenu->SelectedColor = jeu.CouleurFoncee;
    AMenu->SelectedBorderColor = jeu.CouleurMoyen1;
    AMenu->SeparatorColor = jeu.CouleurFoncee;
    AMenu->update();
}

QImage* TGestionSkin::GetImage(const QString& ANom, int32_t ANumeroSkin) {
    TVqbsSkinData* skin = SkinExistante(ANumeroSkin);
    return skin ? skin->ChercherImage(ANom) : nullptr;
}

void TGestionSkin::GetJeuCouleursSkin(int32_t ANumeroSkin, TJeuxCouleurs& AJeu) {
    if (TVqbsSkinData* skin = GetSkinData(ANumeroSkin)) AJeu = skin->SkinJeuxCouleurs();
}

TVqbsSkinData* TGestionSkin::GetSkinDataParDefaut() { return GetSkinData(1); }

void TGestionSkin::GetJeuCouleursChoisi(int32_t ANumeroSkin, TJeuxCouleurs& AJeu) {
    const auto choisi = FJeuxChoisis.find(ANumeroSkin);
    if (choisi == FJeuxChoisis.end()) throw EListError(SElementNonTrouveSkin);
    AJeu = choisi->second;
}

void TGestionSkin::SetJeuCouleurs(int32_t ANumeroSkin, const TJeuxCouleurs& AJeu) {
    TVqbsSkinData* skin = GetSkinData(ANumeroSkin);
    FJeuxChoisis[ANumeroSkin] = AJeu;
    if (skin) skin->SetSkinJeuxCouleurs(AJeu);
}

QImage TGestionSkin::GetBitmapRecolore(const QString& ANom, int32_t ANumeroSkin, bool AChangerSeulementCouleursDuJeu) {
    TVqbsSkinData* skin = GetSkinData(ANumeroSkin);
    TListeImages une{{ANom, CreerGraphiqueDepuisRessource(TClasseGraphique::Bitmap, ANom)}};
    if (skin)
        skin->RecolorerImages({&une}, ::JeuCouleurs(JeuCouleursReference), &skin->SkinJeuxCouleurs(),
                              AChangerSeulementCouleursDuJeu);
    return une.front().Image;
}

void TGestionSkin::AjouterImagesOutils(TVqbsSkinData* ASkinData) {
    if (!ASkinData) return;
    // Kept with their transparency (what the library's bitmaps show in fuchsia).
    for (const char* nom : ImagesOutilsSkin) {
        const QString n = QString::fromLatin1(nom);
        ASkinData->EnregistrerImage(CreerGraphiqueDepuisRessource(TClasseGraphique::VqPngImage, n), n, false, nullptr);
    }
}

String TGestionSkin::NomJeuCouleurs(int32_t AIndice) {
    if (AIndice < 0) throw EListError(Format(rtl_messages::SListIndexError, AIndice));
    return size_t(AIndice) < FCatalogue.size() ? FCatalogue[size_t(AIndice)].Nom : String();
}

bool TGestionSkin::ChercherJeuCouleurs(const String& ANom, TJeuxCouleurs& AJeu) {
    const QString nom = QString::fromStdU16String(ANom);
    for (const TJeuxCouleurs& jeu : FCatalogue)
        if (QString::fromStdU16String(jeu.Nom).toUpper().localeAwareCompare(nom.toUpper()) == 0) {
            AJeu = jeu;
            return true;
        }
    AJeu = TJeuxCouleurs();
    return false;
}

void TGestionSkin::JeuCouleurs(int32_t AIndice, TJeuxCouleurs& AJeu) {
    if (AIndice < 0) throw EListError(Format(rtl_messages::SListIndexError, AIndice));
    AJeu = size_t(AIndice) < FCatalogue.size() ? FCatalogue[size_t(AIndice)] : ::JeuCouleurs(JeuCouleursGris);
}

void TGestionSkin::ChangementJeuCouleursFenetre(const TJeuxCouleurs& AJeuxCouleurs) {
    if (FSkins.size() > 1 && FSkins[1]) FSkins[1]->SetSkinJeuxCouleurs(AJeuxCouleurs);
}

void TGestionSkin::RemplacerSkinData(int32_t ANumeroSkin, std::unique_ptr<TVqbsSkinData> ASkinData) {
    if (ANumeroSkin < 0 || size_t(ANumeroSkin) > FSkins.size()) throw EArgumentOutOfRangeException(SArgumentHorsLimitesSkin);
    AjouterImagesOutils(ASkinData.get());
    if (ASkinData) ASkinData->SetSkinJeuxCouleurs(::JeuCouleurs(JeuCouleursReference));
    if (size_t(ANumeroSkin) == FSkins.size())
        FSkins.push_back(std::move(ASkinData));
    else
        FSkins[size_t(ANumeroSkin)] = std::move(ASkinData);
}

void TGestionSkinOutils::InitialiserSkins() {
    RemplacerSkinData(0, CreerSkinData());
    RemplacerSkinData(1, CreerSkinData());
    SetJeuCouleurs(0, ::JeuCouleurs(JeuCouleursCaramel));
    SetJeuCouleurs(1, ::JeuCouleurs(JeuCouleursGris));
}
