#!/usr/bin/python3
"""Takes docs/web.png, the web page in play in headless Chromium, from the
page that ./web.sh built.

    tools/webScreenshot.py BUILD_DIR OUTPUT
"""

import functools
import http.server
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains

build, output = sys.argv[1], sys.argv[2]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


handler = functools.partial(QuietHandler, directory=build)
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
threading.Thread(target=server.serve_forever, daemon=True).start()

options = webdriver.ChromeOptions()
for argument in ["--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--user-data-dir=" + tempfile.mkdtemp(),
                 "--window-size=900,840"]:
    options.add_argument(argument)
driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
try:
    driver.get("http://127.0.0.1:%d/" % server.server_address[1])
    time.sleep(3)
    keys = ActionChains(driver)
    keys.key_down(" ").pause(0.1).key_up(" ").pause(1.5)
    keys.key_down("d").pause(0.7).key_up("d").pause(1.0)
    keys.perform()
    driver.save_screenshot(output)
finally:
    driver.quit()
    server.shutdown()
