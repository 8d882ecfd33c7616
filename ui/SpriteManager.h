// Sprites by name for the screens (the in-game panel's mission icons), with a
// placeholder for names it does not know. The tables are built once, when it
// wakes, from the lists the scene fills.
#pragma once

#include "foundation/Singleton_Mono.h"
#include "platform/ui/Sprite.h"

#include <map>
#include <string>
#include <vector>

struct ItemSpirteInList {
    std::string LabelName;
    std::vector<pf::SpriteRef> ItemSpriteList;
};

struct ItemLocalizeSpirteInList {
    std::string LabelName;
    std::vector<ItemSpirteInList> ItemLocalizeSpriteList;
};

struct Editor_SpriteLabelNFolder {
    std::string LabelName;
    std::string SpriteFolderName;
};

struct Editor_LocalizSpriteLabelNFolder {
    std::string LabelName;
    std::string SpriteFolderName;
    std::string LocalizeChildFolder;
};

class SpriteManager : public Singleton_Mono<SpriteManager> {
public:
    using SpriteTable = std::map<std::string, pf::SpriteRef>;

    pf::SpriteRef NoneSpriteImage;
    std::vector<ItemSpirteInList> AllItemSpriteList;
    std::vector<ItemLocalizeSpirteInList> AllSpriteLocalizeItemSpriteList;
    std::vector<Editor_SpriteLabelNFolder> SpriteListFolderList;
    std::vector<Editor_LocalizSpriteLabelNFolder> SpriteLocalizeListFolderList;

    const SpriteTable& AllItemSpriteDic() const { return m_AllItemSpriteDic; }
    const std::map<std::string, SpriteTable>& AllLocalizeItemSpriteDic() const {
        return m_AllLocalizeItemSpriteDic;
    }
    bool ISSettingSpriteDic() const { return m_ISSettingSpriteDic; }

    pf::SpriteRef GetSpriteByNameDic(const std::string& p_spritename, bool p_isemptysprite) const;
    pf::SpriteRef GetSpriteByNameDic(const std::string& p_spritename, const std::string& p_localize,
                                     bool p_isemptysprite) const;
    // The sprite list of the first entry with that label, or nothing.
    const std::vector<pf::SpriteRef>* GetLabelNameSpriteList(const std::string& p_labelname) const;
    pf::SpriteRef Editor_GetSpriteByNameDic(const std::string& p_spritename) const;
    pf::SpriteRef Editor_GetLocalizeSpriteByNameDic(const std::string&) const { return nullptr; }

    void OnWake() override;

private:
    SpriteTable m_AllItemSpriteDic;
    std::map<std::string, SpriteTable> m_AllLocalizeItemSpriteDic;
    bool m_ISSettingSpriteDic = false;
};
